// SPDX-License-Identifier: MIT
#include "PanelUseCreateEventController.h"

#include "AppInfo.h"
#include "DebugLog.h"
#include "FrameLoop.h"
#include "MessageDialogCreator.h"
#include "MusicLog.h"
#include "PanelsController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerReply.h"
#include "ServerRequest.h"
#include "SongFolders.h"
#include "TarnServicesAPI.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kWait = u"WAIT"_s;
const QString kLoading = u"LOADING"_s;
const QString kPlaySong = u"PLAY_SONG"_s;
const QString kPause = u"PAUSE"_s;
const QString kError = u"ERROR"_s;
} // namespace

PanelUseCreateEventController::PanelUseCreateEventController(QObject *parent)
    : PanelController(parent)
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonPlayOnServer->setText(u"Tocar"_s);
    m_buttonSearchPlaceServer->setText(u"Buscar evento"_s);
    m_buttonDeleteEvent->setText(u"Apagar evento"_s);
    m_txMusicasEnviadas->setText(u"Nenhuma música tocando"_s);
    m_txTotalSongs->setText(u"0"_s);
    m_txTotalSongsHabilitadas->setText(u"0"_s);
    m_txCorrentSong->setText(u"0"_s);

    m_ifEventName->setPlaceholder(u"Nome do evento"_s);
    m_ifLogin->setPlaceholder(u"Login de quem criou o evento"_s);
    m_ifPassword->setPlaceholder(u"Senha"_s);
    m_ifPassword->setPassword(true);
    // It shows the position; the server decides what plays.
    m_slideMusica->setInteractable(false);

    connect(m_buttonBack, &Button::clicked, this,
            &PanelUseCreateEventController::onButtonBackClicked);
    connect(m_buttonPlayOnServer, &Button::clicked, this,
            &PanelUseCreateEventController::onButtonPlayOnServerClicked);
    connect(m_buttonSearchPlaceServer, &Button::clicked, this,
            &PanelUseCreateEventController::onButtonSearchEventClicked);
    connect(m_buttonDeleteEvent, &Button::clicked, this,
            &PanelUseCreateEventController::onButtonDeleteEventClicked);

    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState s) {
                    if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden)
                        OnApplicationPause(true);
                    else if (s == Qt::ApplicationActive)
                        OnApplicationFocus(true);
                });
    }
}

PanelUseCreateEventController::~PanelUseCreateEventController()
{
    if (MpPlayer)
        MpPlayer->stop();
}

void PanelUseCreateEventController::onButtonBackClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->CloseView();
}

void PanelUseCreateEventController::onHidden()
{
    // Nobody is left to follow the server once the player is closed, and an answer on its way
    // must not start it again.
    if (MpPlayer)
        MpPlayer->stop();
    comando.clear();
    forgetQuestionsInFlight();
}

void PanelUseCreateEventController::OnApplicationPause(bool pause)
{
    // Only a running player is parked; an idle or stopped one stays as it is, so coming back to
    // the app does not start it.
    if (pause && (comando == kWait || comando == kLoading || comando == kPlaySong)) {
        comando = kPause;
        forgetQuestionsInFlight();
    }
}

void PanelUseCreateEventController::OnApplicationFocus(bool focus)
{
    if (focus && comando == kPause)
        comando = kWait;
}

void PanelUseCreateEventController::sendWithEvent(const QString &tmpl, const QString &successText)
{
    const ServerRequest request(lcMusic(), "no transport: the event is not looked up");
    if (!request)
        return;
    DebugLog::addSecret(m_ifPassword->text());
    const QString query = ServerRequest::query(tmpl,
                                               {{u"ENT_NAME"_s, m_ifEventName->text()},
                                                {u"ENT_LOGIN"_s, m_ifLogin->text()},
                                                {u"ENT_SENHA"_s, m_ifPassword->text()}});
    const bool isFind = tmpl == ProtocalCommand::GET_ESTABELECIMENTO_MOBILE;
    request.get(query, this, [this, successText, isFind](bool ok) {
        QString message;
        if (ok) {
            if (isFind) {
                m_txTotalSongs->setText(QueryStringParser::GetString(u"TOTAL_MUSICAS"_s));
                m_txTotalSongsHabilitadas->setText(
                    QueryStringParser::GetString(u"TOTAL_MUSICAS_HABILITADAS"_s));
            }
            message = successText;
        } else {
            message = u"Evento Não Encontrado.\n"_s + QueryStringParser::GetString(u"ERROR"_s);
        }
        MessageDialogCreator::ShowMessageDialog(AppInfo::appName, message, u"Ok"_s);
    });
}

void PanelUseCreateEventController::onButtonSearchEventClicked()
{
    sendWithEvent(ProtocalCommand::GET_ESTABELECIMENTO_MOBILE, u"Evento Encontrado com Sucesso."_s);
}

void PanelUseCreateEventController::onButtonDeleteEventClicked()
{
    // Deleting takes the event and its song list away for good: the user says so first.
    MessageDialogCreator::ShowMessageDialog(
        AppInfo::appName,
        u"Apagar o evento \""_s + m_ifEventName->text()
            + u"\"?\nO evento e a sua lista de músicas serão apagados."_s,
        u"Apagar"_s, u"Cancelar"_s,
        [self = QPointer(this)] {
            if (self)
                self->sendWithEvent(ProtocalCommand::DEL_ESTABELECIMENTO_MOBILE,
                                    u"Evento Apagado com Sucesso."_s);
        },
        {}, false);
}

void PanelUseCreateEventController::onButtonPlayOnServerClicked()
{
    // The user asks now, whatever pause the failures before had set.
    m_askInterval = kAskInterval;
    playMusic();
}

bool PanelUseCreateEventController::askIsDue() const
{
    const FrameLoop *loop = FrameLoop::instance();
    return !m_asking && (!loop || loop->realTime() - m_lastAskAt >= m_askInterval);
}

void PanelUseCreateEventController::playMusic()
{
    // One question at a time: answers overtaking each other would each set the state, and a
    // late one would restart the song that had just started.
    if (m_asking)
        return;
    // The transport itself, not ServerRequest: an answer for a player that has moved on is
    // dropped unread, so it neither shows in the log nor replaces the reply being read.
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api)
        return;
    const QString query = ServerRequest::query(ProtocalCommand::GET_WHAT_TO_DO);
    m_asking = true;
    if (const FrameLoop *loop = FrameLoop::instance())
        m_lastAskAt = loop->realTime();
    const quint64 serial = m_stateSerial;
    api->Get(
        query,
        [this, serial](const QString &response) {
            m_asking = false;
            if (serial != m_stateSerial) {
                qCInfo(lcMusic) << "an answer for a player that has moved on, dropped";
                return;
            }
            onWhatToDoReply(response);
        },
        this);
}

void PanelUseCreateEventController::onWhatToDoReply(const QString &response)
{
    if (!ServerReply::read(lcMusic(), response)) {
        qCWarning(lcMusic).noquote() << QueryStringParser::GetString(u"ERROR"_s);
        // A server that fails (or cannot be reached) is asked less and less often.
        m_askInterval = std::min(kMaxAskInterval, m_askInterval * 2);
        return;
    }
    m_askInterval = kAskInterval;
    comando = QueryStringParser::GetString(u"DO_IT"_s);
    if (comando != u"PLAY"_s)
        return;
    const QString path = QueryStringParser::GetString(u"MUSICA"_s);
    m_txMusicasEnviadas->setText(path);
    qCInfo(lcMusic).noquote() << path;
    loadSong(path);
}

void PanelUseCreateEventController::loadSong(const QString &path)
{
    if (www && www != firstClip)
        www->deleteLater();
    www = nullptr;
    ++tentativaLoad;
    comando = kLoading;
    // The server names the file; only a song of this device's own may be opened. A refused
    // one goes the way of a file that fails to load: the server is asked again.
    m_loadingPath = path;
    if (!SongFolders::isPlayable(path)) {
        qCWarning(lcMusic).noquote() << u"not a song of this device, not opened: "_s + path;
        sayCannotOpen();
        return;
    }
    AudioService *audio = AudioService::instance();
    QString error = u"no audio on this device"_s;
    AudioClip *clip = audio ? audio->loadClip(QUrl::fromLocalFile(path), this, &error) : nullptr;
    if (!clip) {
        comando = kError;
        qCWarning(lcMusic).noquote() << error;
        playbackFailed(QFileInfo(path).fileName());
        return;
    }
    www = clip;
}

void PanelUseCreateEventController::sayCannotOpen()
{
    m_txMusicasEnviadas->setText(u"Não foi possível abrir a música "_s
                                 + QFileInfo(m_loadingPath).fileName() + u"."_s);
}

void PanelUseCreateEventController::playbackFailed(const QString &title)
{
    // Asking the server again would only fail again the same way: the player stops until the
    // user presses play.
    comando = kError;
    forgetQuestionsInFlight();
    const QString line = u"Não foi possível tocar a música "_s + title + u"."_s;
    m_txMusicasEnviadas->setText(line);
    MessageDialogCreator::ShowMessageDialog(
        AppInfo::appName, line + u"\nVerifique a saída de áudio do aparelho."_s, u"Ok"_s);
}

AudioClip::LoadState PanelUseCreateEventController::clipState() const
{
    return www ? www->loadState() : AudioClip::LoadState::Failed;
}

AudioPlayer *PanelUseCreateEventController::ensurePlayer()
{
    if (!MpPlayer) {
        if (AudioService *audio = AudioService::instance())
            MpPlayer = audio->createPlayer(this);
    }
    return MpPlayer;
}

void PanelUseCreateEventController::fixedUpdate(double)
{
    if (comando == kPlaySong) {
        m_slideMusica->setMinimum(0);
        tocaMusica();
    } else if (comando == kLoading) {
        const AudioClip::LoadState state = clipState();
        if (state == AudioClip::LoadState::Loaded) {
            comando = kPlaySong;
        } else if (tentativaLoad > kMaxLoadAttempts) {
            if (askIsDue()) {
                qCWarning(lcMusic) << "Erro !!!!!!!!!!!!!!!!!!!!!!11";
                playMusic();
            }
        } else if (state == AudioClip::LoadState::Unloaded) {
            ++tentativaLoad;
        } else if (state == AudioClip::LoadState::Failed) {
            if (m_txMusicasEnviadas->text() == m_loadingPath)
                sayCannotOpen();
            if (askIsDue()) {
                qCWarning(lcMusic) << "Falha !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";
                playMusic();
            }
        }
    } else if (comando == kWait) {
        if (MpPlayer && !MpPlayer->isPlaying() && firstClip
            && firstClip->loadState() == AudioClip::LoadState::Failed) {
            // The output gave up on a song that had loaded (no device, a device gone).
            playbackFailed(m_txMusicasEnviadas->text());
        } else if (MpPlayer && MpPlayer->isPlaying()) {
            m_slideMusica->setValue(MpPlayer->time());
            if (AudioClip *clip = MpPlayer->clip())
                m_slideMusica->setMaximum(clip->length());
        } else if (askIsDue()) {
            playMusic();
        }
    }
}

void PanelUseCreateEventController::tocaMusica()
{
    comando = kWait;
    AudioClip *previous = firstClip;
    firstClip = www;
    if (!firstClip)
        return;

    const QString t = m_txMusicasEnviadas->text();
    QStringList pieces;
    if (t.indexOf(u'\\') >= 1)
        pieces = t.split(u'\\');
    else if (t.indexOf(u'/') >= 1)
        pieces = t.split(u'/');
    if (!pieces.isEmpty())
        firstClip->setName(pieces.last());

    AudioPlayer *player = ensurePlayer();
    if (player) {
        player->setClip(firstClip);
        player->setLoop(false);
        player->play();
    }
    if (previous && previous != firstClip)
        previous->deleteLater();

    QString title = firstClip->name();
    const qsizetype dot = title.indexOf(u'.');
    if (dot >= 1)
        title.truncate(dot);
    if (!player
        || (!player->isPlaying() && firstClip->loadState() == AudioClip::LoadState::Failed)) {
        playbackFailed(title);
        return;
    }
    m_txMusicasEnviadas->setText(title);
    ++countMusic;
    m_txCorrentSong->setText(QString::number(countMusic));
    tentativaLoad = 0;
}

void PanelUseCreateEventController::setConfirmaExecucao(const QString &param)
{
    // Quiet without a transport, like the player's questions.
    const ServerRequest request(lcMusic(), nullptr);
    request.get(ServerRequest::query(ProtocalCommand::SET_TO_DO_IT, {{u"DO_IT_ID"_s, param}}), this,
                {});
}
