// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "FindFilesJob.h"
#include "InputField.h"
#include "Musica.h"
#include "PanelController.h"
#include "TextLabel.h"
#include "Toggle.h"

#include <QList>

#include <memory>

// Event creation: names and creates a music event (SET_ESTABELECIMENTO_MOBILE), searches the
// device for MP3 files on a worker thread, and sends the list found (SET_MUSICA_LIST). Four
// flags, applied to the buttons at every fixed tick, keep them off while a request is pending.
// Opened from the menu over it; the back button closes it again.
class PanelCreateEventController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonSendSong READ buttonSendSong CONSTANT)
    Q_PROPERTY(Button *buttonSearchSong READ buttonSearchSong CONSTANT)
    Q_PROPERTY(Button *buttonCreateEvent READ buttonCreateEvent CONSTANT)
    Q_PROPERTY(TextLabel *txTotalSongs READ txTotalSongs CONSTANT)
    Q_PROPERTY(TextLabel *txMusicasEnviadas READ txMusicasEnviadas CONSTANT)
    Q_PROPERTY(TextLabel *txTotalMusicasEnviadas READ txTotalMusicasEnviadas CONSTANT)
    Q_PROPERTY(TextLabel *txMusicasEncontradas READ txMusicasEncontradas CONSTANT)
    Q_PROPERTY(InputField *ifEventName READ ifEventName CONSTANT)
    Q_PROPERTY(InputField *ifPathSongs READ ifPathSongs CONSTANT)
    Q_PROPERTY(Toggle *tgInserirPath READ tgInserirPath CONSTANT)
    Q_PROPERTY(TextLabel *textCurrentFolder READ textCurrentFolder CONSTANT)
public:
    // Songs named in the found list; the rest are counted.
    static constexpr qsizetype kListedSongs = 200;
    // What the found list shows: the songs' names, one a line.
    static QString songNames(const QList<Musica> &songs);

    explicit PanelCreateEventController(QObject *parent = nullptr);
    ~PanelCreateEventController() override;

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonSendSong() const { return m_buttonSendSong; }
    Button *buttonSearchSong() const { return m_buttonSearchSong; }
    Button *buttonCreateEvent() const { return m_buttonCreateEvent; }
    TextLabel *txTotalSongs() const { return m_txTotalSongs; }
    TextLabel *txMusicasEnviadas() const { return m_txMusicasEnviadas; }
    TextLabel *txTotalMusicasEnviadas() const { return m_txTotalMusicasEnviadas; }
    TextLabel *txMusicasEncontradas() const { return m_txMusicasEncontradas; }
    InputField *ifEventName() const { return m_ifEventName; }
    InputField *ifPathSongs() const { return m_ifPathSongs; }
    Toggle *tgInserirPath() const { return m_tgInserirPath; }
    TextLabel *textCurrentFolder() const { return m_textCurrentFolder; }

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
    void onCreateReply(const QString &response);
    void onListReply(const QString &response, const QList<Musica> &sent);
    void UpdateTextCurrentFolder(const QString &currentFolder);
    void setFlags(bool on);

    Button *m_buttonBack;
    Button *m_buttonSendSong;
    Button *m_buttonSearchSong;
    Button *m_buttonCreateEvent;
    bool podeBotaoVoltar = true;
    bool podeBotaoEnviar = false;
    bool podeBotaoProcurar = true;
    bool podeBotaoCriar = true;
    TextLabel *m_txTotalSongs;
    TextLabel *m_txMusicasEnviadas;
    TextLabel *m_txTotalMusicasEnviadas;
    TextLabel *m_txMusicasEncontradas;
    InputField *m_ifEventName;
    InputField *m_ifPathSongs;
    Toggle *m_tgInserirPath;
    TextLabel *m_textCurrentFolder;
    qint32 countMusic = 0;
    QList<Musica> listMusicas;

    std::unique_ptr<FindFilesJob> m_job;
    bool m_searching = false;
};
