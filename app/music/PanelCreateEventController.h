// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "FindFilesJob.h"
#include "InputField.h"
#include "ModelProperty.h"
#include "Musica.h"
#include "PanelController.h"
#include "TextLabel.h"
#include "Toggle.h"

#include <QList>

#include <QtQml/qqmlregistration.h>
#include <memory>

// Event creation: names and creates a music event (SET_ESTABELECIMENTO_MOBILE), searches the
// device for MP3 files on a worker thread, and sends the list found (SET_MUSICA_LIST). Four
// flags, applied to the buttons at every fixed tick, keep them off while a request is pending.
// Opened from the menu over it; the back button closes it again.
class PanelCreateEventController : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonSendSong)
    DORVEL_MODEL(Button, buttonSearchSong)
    DORVEL_MODEL(Button, buttonCreateEvent)
    DORVEL_MODEL(TextLabel, txTotalSongs)
    DORVEL_MODEL(TextLabel, txMusicasEnviadas)
    DORVEL_MODEL(TextLabel, txTotalMusicasEnviadas)
    DORVEL_MODEL(TextLabel, txMusicasEncontradas)
    DORVEL_MODEL(InputField, ifEventName)
    DORVEL_MODEL(InputField, ifPathSongs)
    DORVEL_MODEL(Toggle, tgInserirPath)
    DORVEL_MODEL(TextLabel, textCurrentFolder)
public:
    // Songs named in the found list; the rest are counted.
    static constexpr qsizetype kListedSongs = 200;
    // What the found list shows: the songs' names, one a line.
    static QString songNames(const QList<Musica> &songs);

    explicit PanelCreateEventController(QObject *parent = nullptr);
    ~PanelCreateEventController() override;

    Q_INVOKABLE void onButtonSearchSongClick();
    Q_INVOKABLE void onButtonCreateEventClicked();
    Q_INVOKABLE void onButtonSendSongsClicked();
    Q_INVOKABLE void onButtonBackClicked();

    void fixedUpdate(double dt) override;

    // The songs of the last completed search, and whether a search is under way.
    const QList<Musica> &songs() const { return listMusicas; }
    bool isSearching() const { return m_searching; }

private:
    void todosDir();
    void onSearchFinished(const QList<Musica> &songs);
    void sendListMusica();
    void onCreateReply(bool created);
    void onListReply(bool stored, const QList<Musica> &sent);
    void UpdateTextCurrentFolder(const QString &currentFolder);
    void setFlags(bool on);

    bool podeBotaoVoltar = true;
    bool podeBotaoEnviar = false;
    bool podeBotaoProcurar = true;
    bool podeBotaoCriar = true;
    qint32 countMusic = 0;
    QList<Musica> listMusicas;

    std::unique_ptr<FindFilesJob> m_job;
    bool m_searching = false;
};
