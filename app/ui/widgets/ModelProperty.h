// SPDX-License-Identifier: MIT
#pragma once

#include "Widgets.h"

#include <QString>

// Declares one widget model of a controller, named once: the CONSTANT property the views bind
// to, its getter, and the member holding the model, made at construction as the controller's
// child and named after the property, which is the name the views and the tests find it by.
// The controller's constructor only sets the model up (its text, placeholder, connections).
//
// It leaves the class in its private section; put the models at the top of the class, after
// Q_OBJECT, so they are made before any member that refers to them.
// Type is a type and name a member name: neither can be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
// clang-format off
#define DORVEL_MODEL(Type, name)                                                                   \
    Q_PROPERTY(Type *name READ name CONSTANT)                                                      \
public:                                                                                            \
    Type *name() const { return m_##name; }                                                        \
                                                                                                   \
private:                                                                                           \
    Type *const m_##name = Widgets::make<Type>(this, QStringLiteral(#name));
// clang-format on
// NOLINTEND(bugprone-macro-parentheses)
