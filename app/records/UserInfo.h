// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// An athlete ("filiado"). The JSON form is a wire format shared with the server: every member,
// in declaration order, named as the member. Do not reorder or rename.
class UserInfo
{
public:
    inline static const QString USER_DATA_KEY = QStringLiteral("USER_DATA_KEY");

    QString id;
    QString regZENTA;
    QString numeroCPF;
    QString dtNascto;
    QString anuidade;
    QString nomeCompleto;
    QString corFaixa;
    QString grau;
    QString carencia;
    QString academia;
    QString email;
    QString foneNumber;
    QString peso;
    QString sexo;
    QString senha;
    QString estadoId;
    QString ranking;
    QString inscricao;
    QString tipoAtleta;
    QList<qint32> photo; // JPEG file, one element per byte
    QByteArray photoDoc; // carried to and from the server only

    // No record for an empty text; for anything that is not a well-formed JSON object of this
    // shape, no record and the reason in *error. Missing members keep their empty values, unknown
    // members are ignored, a null member counts as missing.
    static std::optional<UserInfo> UserInfoFromJSON(QByteArrayView utf8, QString *error = nullptr);
    static std::optional<UserInfo> UserInfoFromJSON(const QString &json, QString *error = nullptr);

    QString ToJSON() const;
    QByteArray toJsonUtf8() const; // the same text, as the bytes that go on the wire

    // The password lives only in the secure store; see RecordStorage.
    static void SaveUserData(const UserInfo &userInfo);
    static QString LoadUserData();

    // Low 8 bits of each photo element, so signed and unsigned byte forms give the same bytes.
    QByteArray GetPhotoBytes() const;
    void setPhotoBytes(QByteArrayView jpeg);

    friend bool operator==(const UserInfo &, const UserInfo &) = default;
};
