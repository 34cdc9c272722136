// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Button.h"
#include "Panel.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class UserInfo;
class AcademiaInfo;

// The main scene's own controller: the records of the logged-in user, which outlive the scene,
// and the first panel.
class DorvelController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Panel *panelLoading READ panelLoading CONSTANT)
    Q_PROPERTY(Button *buttonLogo READ buttonLogo CONSTANT)
public:
    explicit DorvelController(QObject *parent = nullptr);
    ~DorvelController() override;

    static DorvelController *instance;

    // The current athlete and academy records, shared by every panel for the whole app run.
    static std::shared_ptr<UserInfo> userInfo;
    static std::shared_ptr<AcademiaInfo> academiaInfo;

    void start() override;

    // Makes empty current records where there are none; existing ones stay current.
    static void CreateUserAcademia();

    Q_INVOKABLE void OnButtonLogoClocked();

    // The scene's own busy indicator, used by the SMS request instead of the shared one.
    Panel *panelLoading() const { return m_panelLoading; }
    Button *buttonLogo() const { return m_buttonLogo; }

private:
    Panel *m_panelLoading;
    Button *m_buttonLogo;
};
