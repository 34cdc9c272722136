// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The app's debug log and the one place where secrets are taken out of it. install() routes
// every Qt message, whatever its category or thread, through redact() before it is written, so
// a caller that forgets to redact still cannot put a password, a confirmation code or a session
// identifier into the log. Callers that print request or reply texts redact them themselves as
// well, which keeps the text readable when it is shown anywhere else.
class DebugLog
{
public:
    // Lines kept in memory for capturedLines().
    static constexpr int kCapturedLineLimit = 5000;
    // Shorter registrations are ignored: masking every "1" or "ab" would leave nothing to read.
    static constexpr int kMinSecretLength = 4;

    // Masks with "***": the values of SENHA, ENT_SENHA, SESSION_ID, USER_ID, CHALLENGER,
    // CONFIRMATION_CODE and CODE query pairs (up to the next "&", white space or the end), the
    // string value of a JSON "senha" member (also as Qt's debug output escapes it), and every
    // registered secret, as it stands, percent-encoded, or escaped.
    static QString redact(const QString &text);

    // Thread-safe. A secret stays registered for the rest of the run.
    static void addSecret(const QString &value);
    static void clearSecretsForTests();

    // The app's own categories log from info up unless QT_LOGGING_RULES says otherwise (the app
    // sets these rules at start; QT_LOGGING_RULES overrides them).
    static constexpr const char *kDefaultRules = "dorvel.*.debug=false";

    // Installs the message handler (once; later calls do nothing). Messages
    // go, redacted, to the handler that was in place before (stderr on the desktop, the system log
    // on phones).
    static void install();
    static bool isInstalled();

    // Thread-safe snapshot of the last kCapturedLineLimit lines, oldest first, as formatted by
    // the message pattern.
    static QStringList capturedLines();
    static void clearCaptured();
};
