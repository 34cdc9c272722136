// SPDX-License-Identifier: MIT
#include "LoginInfo.h"

#include "RecordCodec.h"
#include "RecordStorage.h"
#include "RecordsLog.h"

#include <boost/describe/class.hpp>

BOOST_DESCRIBE_STRUCT(LoginInfo, (), (login, senha, tipo))

LoginInfo LoginInfo::loginInfo;

std::optional<LoginInfo> LoginInfo::LoginInfoFromJSON(QByteArrayView utf8, QString *error)
{
    return RecordCodec::fromJson<LoginInfo>(utf8, error);
}

std::optional<LoginInfo> LoginInfo::LoginInfoFromJSON(const QString &json, QString *error)
{
    return LoginInfoFromJSON(QByteArrayView(json.toUtf8()), error);
}

QString LoginInfo::ToJSON() const
{
    return QString::fromUtf8(RecordCodec::toJson(*this));
}

void LoginInfo::saveData()
{
    LoginInfo withoutPassword = loginInfo;
    withoutPassword.senha.clear();
    RecordStorage::saveSecretRecord(LOG_DATA_KEY, loginInfo.ToJSON(), withoutPassword.ToJSON());
}

void LoginInfo::loadData()
{
    const QString stored = RecordStorage::loadSecretRecord(LOG_DATA_KEY);
    QString error;
    auto record = LoginInfoFromJSON(stored, &error);
    // The reason, never the text: it holds the password.
    if (!record && !stored.isEmpty())
        qCWarning(lcRecords) << "stored last login unreadable:" << error;
    loginInfo = record.value_or(LoginInfo());
}
