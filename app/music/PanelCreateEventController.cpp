// SPDX-License-Identifier: MIT
#include "PanelCreateEventController.h"

#include "AppInfo.h"
#include "DebugLog.h"
#include "FrameLoop.h"
#include "MessageDialogCreator.h"
#include "MusicLog.h"
#include "PanelLoadingController.h"
#include "PanelsController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerRequest.h"
#include "SongFolders.h"

#include <QPointer>

using namespace Qt::StringLiterals;

PanelCreateEventController::PanelCreateEventController(QObject *parent)
    : PanelController(parent)
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonSendSong->setText(u"Enviar lista de músicas"_s);
    m_buttonSearchSong->setText(u"Procurar músicas"_s);
    m_buttonCreateEvent->setText(u"Criar evento"_s);
    m_txTotalSongs->setText(u"0"_s);
    m_txTotalMusicasEnviadas->setText(u"Músicas encontradas"_s);
    m_txMusicasEncontradas->setText(u"Procure as músicas do aparelho e envie a lista ao evento."_s);

    m_ifEventName->setPlaceholder(u"Nome do evento"_s);
    m_ifEventName->setMaxLength(100);
    m_ifPathSongs->setPlaceholder(u"Pasta das músicas"_s);
    m_tgInserirPath->setText(u"Todas as pastas de músicas"_s);
    m_tgInserirPath->setIsOnWithoutNotify(true);
    // As the first tick will set them: no name yet, no event yet.
    m_buttonSendSong->setInteractable(false);
    m_buttonCreateEvent->setInteractable(false);

    connect(m_buttonBack, &Button::clicked, this, &PanelCreateEventController::onButtonBackClicked);
    connect(m_buttonSendSong, &Button::clicked, this,
            &PanelCreateEventController::onButtonSendSongsClicked);
    connect(m_buttonSearchSong, &Button::clicked, this,
            &PanelCreateEventController::onButtonSearchSongClick);
    connect(m_buttonCreateEvent, &Button::clicked, this,
            &PanelCreateEventController::onButtonCreateEventClicked);
}

PanelCreateEventController::~PanelCreateEventController() = default;

void PanelCreateEventController::fixedUpdate(double)
{
    m_buttonBack->setInteractable(podeBotaoVoltar);
    m_buttonSendSong->setInteractable(podeBotaoEnviar);
    m_buttonSearchSong->setInteractable(podeBotaoProcurar);
    m_buttonCreateEvent->setInteractable(podeBotaoCriar
                                         && !m_ifEventName->text().trimmed().isEmpty());
}

void PanelCreateEventController::setFlags(bool on)
{
    podeBotaoVoltar = on;
    podeBotaoEnviar = on;
    podeBotaoProcurar = on;
    podeBotaoCriar = on;
}

void PanelCreateEventController::onButtonBackClicked()
{
    // Not one of the history's panels: leaving is closing the view over the menu.
    if (auto *panels = PanelsController::GetPanelsController())
        panels->CloseView();
}

void PanelCreateEventController::onButtonSearchSongClick()
{
    // The busy indicator covers the panel while a search runs; a second one would only race
    // the first for the same labels.
    if (m_searching)
        return;
    PanelLoadingController::Show();
    todosDir();
}

void PanelCreateEventController::todosDir()
{
    countMusic = 0;
    const QStringList folders = m_tgInserirPath->isOn() ? SongFolders::searchFolders()
                                                        : QStringList {m_ifPathSongs->text()};
    m_job = std::make_unique<FindFilesJob>(folders);
    m_job->onJobFinished = [this](const QList<Musica> &songs) { onSearchFinished(songs); };
    // Runs on the worker thread: the label is written on the UI thread, at its next frame.
    QPointer<FrameLoop> loop = FrameLoop::instance();
    m_job->onChangeDirectory = [this, loop](const QString &directory) {
        if (loop)
            loop->invokeNextFrame(this, [this, directory] { UpdateTextCurrentFolder(directory); });
    };
    m_searching = true;
    m_job->Start();
    m_job->WaitFor(this);
}

void PanelCreateEventController::UpdateTextCurrentFolder(const QString &currentFolder)
{
    m_textCurrentFolder->setText(currentFolder);
}

void PanelCreateEventController::onSearchFinished(const QList<Musica> &songs)
{
    m_searching = false;
    listMusicas = songs;
    countMusic = qint32(listMusicas.size());
    m_txTotalSongs->setText(QString::number(countMusic));
    m_txMusicasEnviadas->setText(u"Todos os diretórios lidos"_s);
    m_txMusicasEncontradas->setText(songNames(listMusicas));
    PanelLoadingController::Hide();
}

QString PanelCreateEventController::songNames(const QList<Musica> &songs)
{
    if (songs.isEmpty())
        return u"Nenhuma música encontrada."_s;
    // A phone can hold thousands; the label lists the first ones and counts the rest.
    QStringList names;
    for (qsizetype i = 0; i < songs.size() && i < kListedSongs; ++i)
        names.append(songs.at(i).nome);
    QString text = names.join(u'\n');
    if (songs.size() > kListedSongs)
        text += u"\n… e mais "_s + QString::number(songs.size() - kListedSongs) + u" músicas"_s;
    return text;
}

void PanelCreateEventController::onButtonCreateEventClicked()
{
    setFlags(false);
    const ServerRequest request(lcMusic(), "no transport: the event is not created");
    if (!request) {
        setFlags(true);
        return;
    }
    const QString query = ServerRequest::query(ProtocalCommand::SET_ESTABELECIMENTO_MOBILE,
                                               {{u"ENT_NAME"_s, m_ifEventName->text()}});
    request.get(query, this, [this](bool created) { onCreateReply(created); });
}

void PanelCreateEventController::onCreateReply(bool created)
{
    if (!created) {
        MessageDialogCreator::ShowMessageDialog(
            AppInfo::appName,
            u"Não foi possivel criar seu evento com esse nome.\n"_s
                + QueryStringParser::GetString(u"ERROR"_s) + u"."_s,
            u"Ok"_s);
    } else {
        MessageDialogCreator::ShowMessageDialog(AppInfo::appName, u"Evento Criado com Sucesso."_s,
                                                u"Ok"_s);
    }
    setFlags(true);
}

void PanelCreateEventController::onButtonSendSongsClicked()
{
    PanelLoadingController::Show();
    sendListMusica();
    m_txMusicasEnviadas->setText(u"Todas as Músicas Transferidas"_s);
}

void PanelCreateEventController::sendListMusica()
{
    setFlags(false);
    const QByteArray body = Musica::listToJSON(listMusicas);
    const ServerRequest request(lcMusic(), "no transport: the song list is not sent");
    if (!request) {
        PanelLoadingController::Hide();
    } else {
        const QString query = ServerRequest::query(ProtocalCommand::SET_MUSICA_LIST,
                                                   {{u"SIZE"_s, QString::number(body.size())}});
        const QList<Musica> sent = listMusicas;
        // The busy sign went up with the press of the button, before the list was read.
        request.post(query, body, u"application/json"_s, this,
                     [this, sent](bool stored) { onListReply(stored, sent); });
    }
    setFlags(true);
}

void PanelCreateEventController::onListReply(bool stored, const QList<Musica> &sent)
{
    PanelLoadingController::Hide();
    if (!stored) {
        qCWarning(lcMusic).noquote() << QueryStringParser::GetString(u"ERROR"_s);
        return;
    }
    SongFolders::rememberUploaded(sent);
    // The server keeps every song but plays only those whose path its replies can carry as it
    // is; it says how many, and the ones left out are those.
    QStringList refused;
    for (const Musica &m : sent) {
        if (!Musica::fitsInReply(m.path))
            refused.append(m.nome);
    }
    bool ok = false;
    const int total = QueryStringParser::GetString(u"TOTAL_MUSICAS"_s).toInt(&ok);
    const int all = ok ? total : int(sent.size());
    const int accepted = QueryStringParser::GetString(u"TOTAL_MUSICAS_HABILITADAS"_s).toInt(&ok);
    QString text = u"Lista transferida: "_s
        + QString::number(ok ? accepted : all - int(refused.size())) + u" de "_s
        + QString::number(all) + u" músicas aceitas."_s;
    if (!refused.isEmpty())
        text += (refused.size() == 1 ? u"\nRecusada: "_s : u"\nRecusadas: "_s)
            + refused.join(u", "_s);
    m_txMusicasEnviadas->setText(text);
}
