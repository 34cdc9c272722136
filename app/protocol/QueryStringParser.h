// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The one parsed reply, shared by every reply handler on the UI thread. Missing keys read as the
// empty text so a failed or empty reply sends every handler down its failure path.
class QueryStringParser
{
public:
    // Pairs in reply order; repeated keys are all kept, the first one wins in GetString().
    static QList<QPair<QString, QString>> listOfParameters;

    static void Init(const QString &queryString);
    static QString GetString(const QString &key);

    // No defaults: a missing key or a text that does not parse is std::nullopt, so a caller
    // cannot mistake a malformed value for zero or false.
    static std::optional<int> GetInt(const QString &key);
    static std::optional<float> GetFloat(const QString &key);
    static std::optional<bool> GetBool(const QString &key);
};
