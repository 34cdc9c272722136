// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "PanelController.h"
#include "Toggle.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The usage terms, passed once: after the toggle has been set the app goes straight on to the
// menu at every start.
class PanelUsageTermsController : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Button *buttonNext READ buttonNext CONSTANT)
    Q_PROPERTY(Toggle *tgUsageTerms READ tgUsageTerms CONSTANT)
public:
    // 1 once the terms were accepted, 0 or absent otherwise.
    static inline const QString USAGE_TERM_KEY = QStringLiteral("USAGE_TERM_KEY");

    explicit PanelUsageTermsController(QObject *parent = nullptr);

    Button *buttonNext() const { return m_buttonNext; }
    Toggle *tgUsageTerms() const { return m_tgUsageTerms; }

    Q_INVOKABLE void OnToggleUsageTermsClicked(bool value);
    Q_INVOKABLE void OnButtonNextClicked();

protected:
    void onShown() override;

private:
    Button *m_buttonNext;
    Toggle *m_tgUsageTerms;
};
