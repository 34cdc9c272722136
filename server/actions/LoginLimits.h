// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// One password check under the login limits (AbuseLimits): USER_LOGIN and the music event
// credentials count against the same keys, so neither path gives more guesses than the other.
namespace LoginLimits {

class Attempt
{
public:
    // `kind` tells the login texts of athletes and academies apart.
    Attempt(ActionContext &ctx, const QString &kind, const QString &login);
    // The same login text read as another kind of login.
    void addLoginText(const QString &kind, const QString &login);
    // The account the login text found; its own counter joins the text's.
    void addAccount(Principal principal, qint64 id);
    // The refusal to send without checking the password, while a key is locked.
    std::optional<QByteArray> refusal();
    void failed();
    void succeeded();

private:
    ActionContext &m_ctx;
    QStringList m_keys;
};

} // namespace LoginLimits
