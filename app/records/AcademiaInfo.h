// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// An academy. JSON: every member in declaration order, named as the member.
class AcademiaInfo
{
public:
    inline static const QString ACADEMIA_DATA_KEY = QStringLiteral("ACADEMIA_DATA_KEY");

    QString id;
    QString nomeFantasia;
    QString telefone;
    QString eMail;
    QString academiaVinculada;
    QString tipoAcademia;
    QString ultimaAnuidade;
    QString cpfCnpjNumero;
    QString estadoId;
    QString webSite;
    QString latitude;
    QString longitude;

    // Same reading rules as UserInfo::UserInfoFromJSON.
    static std::optional<AcademiaInfo> AcademiaInfoFromJSON(QByteArrayView utf8,
                                                            QString *error = nullptr);
    static std::optional<AcademiaInfo> AcademiaInfoFromJSON(const QString &json,
                                                            QString *error = nullptr);
    QString ToJSON() const;
    QByteArray toJsonUtf8() const;

    // Holds no secret, so it goes to the ordinary settings store.
    static void SaveUserData(const AcademiaInfo &academiaInfo);
    static QString LoadAcademiaData();

    friend bool operator==(const AcademiaInfo &, const AcademiaInfo &) = default;
};
