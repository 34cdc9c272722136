// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

// What the transport and the session component report to the layers above them. The transport
// sits below every screen, so it opens no dialog and loads no scene itself: the scene layer fills
// these in (SessionDialogs::install) with the dialogs the user sees and the restart. Unset, a
// notice is only logged.
struct ServiceNotices
{
    // A reply said the server no longer knows the session.
    static inline std::function<void()> sessionExpired;
    // HELLO got no reply at all: without a session nothing works.
    static inline std::function<void()> serviceUnreachable;
    // The server did not welcome the handshake's answer; `serverError` is its ERROR.
    static inline std::function<void(const QString &serverError)> sessionRefused;
};
