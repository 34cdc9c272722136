// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The last successful login, kept between runs so the login panel can fill its fields.
class LoginInfo
{
public:
    inline static const QString LOG_DATA_KEY = QStringLiteral("LOGIN_DATA_KEY");

    QString login;
    QString senha;
    QString tipo; // "TIPO_ATLETA", "TIPO_ACADEMIA" or "TIPO_CARTAO"

    // The record in use; empty until loadData() or a login replaces it.
    static LoginInfo loginInfo;

    static std::optional<LoginInfo> LoginInfoFromJSON(QByteArrayView utf8,
                                                      QString *error = nullptr);
    static std::optional<LoginInfo> LoginInfoFromJSON(const QString &json,
                                                      QString *error = nullptr);
    QString ToJSON() const;

    static void saveData();
    // Replaces loginInfo in every case: with the stored record, or with an empty one when
    // nothing usable is stored.
    static void loadData();

    friend bool operator==(const LoginInfo &, const LoginInfo &) = default;
};
