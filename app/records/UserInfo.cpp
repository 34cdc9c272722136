// SPDX-License-Identifier: MIT
#include "UserInfo.h"

#include "RecordCodec.h"
#include "RecordStorage.h"

#include <boost/describe/class.hpp>

BOOST_DESCRIBE_STRUCT(UserInfo, (),
                      (id, regZENTA, numeroCPF, dtNascto, anuidade, nomeCompleto, corFaixa, grau,
                       carencia, academia, email, foneNumber, peso, sexo, senha, estadoId, ranking,
                       inscricao, tipoAtleta, photo, photoDoc))

std::optional<UserInfo> UserInfo::UserInfoFromJSON(QByteArrayView utf8, QString *error)
{
    return RecordCodec::fromJson<UserInfo>(utf8, error);
}

std::optional<UserInfo> UserInfo::UserInfoFromJSON(const QString &json, QString *error)
{
    return UserInfoFromJSON(QByteArrayView(json.toUtf8()), error);
}

QByteArray UserInfo::toJsonUtf8() const
{
    // Texts are short; the photo costs at most 4 bytes per element for 0..255.
    return RecordCodec::toJson(*this, 512 + photo.size() * 4 + photoDoc.size() * 4);
}

QString UserInfo::ToJSON() const
{
    return QString::fromUtf8(toJsonUtf8());
}

void UserInfo::SaveUserData(const UserInfo &userInfo)
{
    UserInfo withoutPassword = userInfo;
    withoutPassword.senha.clear();
    RecordStorage::saveSecretRecord(USER_DATA_KEY, userInfo.ToJSON(), withoutPassword.ToJSON());
}

QString UserInfo::LoadUserData()
{
    return RecordStorage::loadSecretRecord(USER_DATA_KEY);
}

QByteArray UserInfo::GetPhotoBytes() const
{
    QByteArray bytes(photo.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < photo.size(); ++i)
        out[i] = char(quint8(photo.at(i) & 0xFF));
    return bytes;
}

void UserInfo::setPhotoBytes(QByteArrayView jpeg)
{
    photo.resize(jpeg.size());
    for (qsizetype i = 0; i < jpeg.size(); ++i)
        photo[i] = quint8(jpeg[i]);
}
