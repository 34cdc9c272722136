// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "Toggle.h"

#include <QString>

// The usage terms, passed once: after the toggle has been set the app goes straight on to the
// menu at every start.
class PanelUsageTermsController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonNext)
    DORVEL_MODEL(Toggle, tgUsageTerms)
public:
    // 1 once the terms were accepted, 0 or absent otherwise.
    static inline const QString USAGE_TERM_KEY = QStringLiteral("USAGE_TERM_KEY");

    explicit PanelUsageTermsController(QObject *parent = nullptr);

    Q_INVOKABLE void OnToggleUsageTermsClicked(bool value);
    Q_INVOKABLE void OnButtonNextClicked();

protected:
    void onShown() override;
};
