// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"

// Start-up: checks the network, builds the service object and loads the main scene two seconds
// (of scaled time) later.
class SplashScreenController : public Behaviour
{
    Q_OBJECT
public:
    static constexpr double kMainSceneDelay = 2.0;

    explicit SplashScreenController(QObject *parent = nullptr);

    void start() override;

    void CreateTarnServicesAPI();
    void LoadMainScene();
    void OnMessageDialogButtonOkClicked();
};
