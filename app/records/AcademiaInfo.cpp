// SPDX-License-Identifier: MIT
#include "AcademiaInfo.h"

#include "RecordCodec.h"
#include "RecordStorage.h"

#include <boost/describe/class.hpp>

BOOST_DESCRIBE_STRUCT(AcademiaInfo, (),
                      (id, nomeFantasia, telefone, eMail, academiaVinculada, tipoAcademia,
                       ultimaAnuidade, cpfCnpjNumero, estadoId, webSite, latitude, longitude))

std::optional<AcademiaInfo> AcademiaInfo::AcademiaInfoFromJSON(QByteArrayView utf8, QString *error)
{
    return RecordCodec::fromJson<AcademiaInfo>(utf8, error);
}

std::optional<AcademiaInfo> AcademiaInfo::AcademiaInfoFromJSON(const QString &json, QString *error)
{
    return AcademiaInfoFromJSON(QByteArrayView(json.toUtf8()), error);
}

QByteArray AcademiaInfo::toJsonUtf8() const
{
    return RecordCodec::toJson(*this);
}

QString AcademiaInfo::ToJSON() const
{
    return QString::fromUtf8(toJsonUtf8());
}

void AcademiaInfo::SaveUserData(const AcademiaInfo &academiaInfo)
{
    RecordStorage::saveRecord(ACADEMIA_DATA_KEY, academiaInfo.ToJSON());
}

QString AcademiaInfo::LoadAcademiaData()
{
    return RecordStorage::loadRecord(ACADEMIA_DATA_KEY);
}
