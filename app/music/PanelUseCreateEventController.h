// SPDX-License-Identifier: MIT
#pragma once

#include "AudioService.h"
#include "Button.h"
#include "InputField.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "Slider.h"
#include "TextLabel.h"

#include <QPointer>
#include <QString>

// Event playback: finds (GET_ESTABELECIMENTO_MOBILE) or deletes (DEL_ESTABELECIMENTO_MOBILE) a
// music event by name, login and password, and then plays what the server says, song after
// song (GET_WHAT_TO_DO). A small state machine in `comando`, stepped at every fixed tick, asks
// the server whenever nothing plays, loads the song file it names, and starts it. The questions
// go one at a time and at a measured pace, slower while the server fails, and an answer that
// comes after the player moved on (paused, closed) is dropped.
// Opened from the menu over it; the back button closes it, and closing it stops the music. Only
// the play button starts a stopped player.
class PanelUseCreateEventController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonPlayOnServer)
    DORVEL_MODEL(Button, buttonSearchPlaceServer)
    DORVEL_MODEL(Button, buttonDeleteEvent)
    DORVEL_MODEL(TextLabel, txMusicasEnviadas)
    DORVEL_MODEL(TextLabel, txTotalSongs)
    DORVEL_MODEL(TextLabel, txTotalSongsHabilitadas)
    DORVEL_MODEL(TextLabel, txCorrentSong)
    DORVEL_MODEL(InputField, ifEventName)
    DORVEL_MODEL(InputField, ifLogin)
    DORVEL_MODEL(InputField, ifPassword)
    DORVEL_MODEL(Slider, slideMusica)
public:
    // Load attempts and ticks with an unloaded clip before the server is asked again.
    static constexpr int kMaxLoadAttempts = 500;
    // GET_WHAT_TO_DO: one question at a time, at least this far apart (seconds of real time)...
    static constexpr double kAskInterval = 0.25;
    // ...doubling after each failed answer up to this.
    static constexpr double kMaxAskInterval = 5.0;

    explicit PanelUseCreateEventController(QObject *parent = nullptr);
    ~PanelUseCreateEventController() override;

    Q_INVOKABLE void onButtonSearchEventClicked();
    Q_INVOKABLE void onButtonDeleteEventClicked();
    Q_INVOKABLE void onButtonPlayOnServerClicked();
    Q_INVOKABLE void onButtonBackClicked();
    // Confirms the server's command `param` (SET_TO_DO_IT).
    void setConfirmaExecucao(const QString &param);

    // The app was paused or resumed; also wired to the application's state.
    void OnApplicationPause(bool pause);
    void OnApplicationFocus(bool focus);

    void fixedUpdate(double dt) override;

    QString command() const { return comando; }
    int loadAttempts() const { return tentativaLoad; }
    int songsStarted() const { return countMusic; }
    bool isAsking() const { return m_asking; }
    // Null until the first song starts.
    AudioPlayer *player() const { return MpPlayer; }

protected:
    void onHidden() override;

private:
    void playMusic();
    // Whether the tick may ask: no question in flight and the pause since the last one is over.
    bool askIsDue() const;
    void onWhatToDoReply(const QString &response);
    // Answers to questions asked before this make no change: the player moved on since.
    void forgetQuestionsInFlight() { ++m_stateSerial; }
    void loadSong(const QString &path);
    // The song being loaded could not be opened: the status line says so; the server is asked
    // for the next one.
    void sayCannotOpen();
    // A song that cannot be played at all (no audio output): said in the status line and a
    // message, and the player stops.
    void playbackFailed(const QString &title);
    void tocaMusica();
    AudioClip::LoadState clipState() const;
    void sendWithEvent(const QString &tmpl, const QString &successText);
    AudioPlayer *ensurePlayer();

    qint32 countMusic = 0;
    // The clip being loaded; null after a load that was refused or could not start.
    QPointer<AudioClip> www;
    AudioPlayer *MpPlayer = nullptr;
    QPointer<AudioClip> firstClip;
    QString comando;
    qint32 tentativaLoad = 0;
    QString m_loadingPath;
    bool m_asking = false;
    double m_lastAskAt = -1e9;
    double m_askInterval = kAskInterval;
    quint64 m_stateSerial = 0;
};
