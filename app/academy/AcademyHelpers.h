// SPDX-License-Identifier: MIT
#pragma once

#include "AppInfo.h"
#include "Button.h"
#include "InputField.h"
#include "MessageDialogCreator.h"
#include "PanelType.h"
#include "PanelsController.h"

#include <QString>

// Small pieces every academy panel uses.
namespace AcademyHelpers {

inline Button *makeButton(QObject *parent, const QString &name, const QString &text)
{
    auto *button = new Button(text, parent);
    button->setObjectName(name);
    return button;
}

inline InputField *makeField(QObject *parent, const QString &name, bool editable,
                             const QString &placeholder = {})
{
    auto *field = new InputField(parent);
    field->setObjectName(name);
    field->setInteractable(editable);
    field->setPlaceholder(placeholder);
    return field;
}

// Pushed on the panel stack, as every move between these panels is.
inline void showPanel(PanelType type)
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(type, true);
}

inline void showMessage(const QString &message)
{
    MessageDialogCreator::ShowMessageDialog(AppInfo::appName, message, QStringLiteral("Ok"));
}

} // namespace AcademyHelpers
