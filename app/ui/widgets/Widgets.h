// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "TextLabel.h"

#include <QString>

// Controllers build their models as named children: the name is what the views and the tests
// find them by.
namespace Widgets {

template<typename Model> Model *named(Model *model, const QString &name)
{
    model->setObjectName(name);
    return model;
}

// A model of the controller's, named; the constructor is the model's plain one.
template<typename Model> Model *make(QObject *parent, const QString &name)
{
    return named(new Model(parent), name);
}

inline Button *button(QObject *parent, const QString &name, const QString &text)
{
    return named(new Button(text, parent), name);
}

inline InputField *field(QObject *parent, const QString &name, bool editable = true,
                         const QString &placeholder = {})
{
    auto *f = named(new InputField(parent), name);
    f->setInteractable(editable);
    if (!placeholder.isEmpty())
        f->setPlaceholder(placeholder);
    return f;
}

inline TextLabel *label(QObject *parent, const QString &name)
{
    return named(new TextLabel(parent), name);
}

} // namespace Widgets
