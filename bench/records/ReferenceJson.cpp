// SPDX-License-Identifier: MIT
#include "ReferenceJson.h"

#include <boost/json/src.hpp>
#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace ReferenceJson {

namespace {

// Texts in declaration order; photo and photoDoc follow them.
template<class Fn> void forEachText(UserInfo &u, Fn &&fn)
{
    fn("id", u.id), fn("regZENTA", u.regZENTA), fn("numeroCPF", u.numeroCPF);
    fn("dtNascto", u.dtNascto), fn("anuidade", u.anuidade), fn("nomeCompleto", u.nomeCompleto);
    fn("corFaixa", u.corFaixa), fn("grau", u.grau), fn("carencia", u.carencia);
    fn("academia", u.academia), fn("email", u.email), fn("foneNumber", u.foneNumber);
    fn("peso", u.peso), fn("sexo", u.sexo), fn("senha", u.senha), fn("estadoId", u.estadoId);
    fn("ranking", u.ranking), fn("inscricao", u.inscricao), fn("tipoAtleta", u.tipoAtleta);
}

} // namespace

UserInfo readNlohmann(const std::string &json)
{
    const auto j = nlohmann::json::parse(json);
    UserInfo u;
    forEachText(u, [&](const char *name, QString &v) {
        if (auto it = j.find(name); it != j.end())
            v = QString::fromStdString(it->get<std::string>());
    });
    if (auto it = j.find("photo"); it != j.end()) {
        u.photo.reserve(qsizetype(it->size()));
        for (const auto &e : *it)
            u.photo.append(e.get<qint32>());
    }
    return u;
}

std::string writeNlohmann(const UserInfo &in)
{
    auto &u = const_cast<UserInfo &>(in);
    nlohmann::ordered_json j;
    forEachText(u, [&](const char *name, QString &v) { j[name] = v.toStdString(); });
    j["photo"] = std::vector<qint32>(u.photo.begin(), u.photo.end());
    j["photoDoc"] = std::vector<int>(u.photoDoc.begin(), u.photoDoc.end());
    return j.dump();
}

UserInfo readBoost(const std::string &json)
{
    const boost::json::object o = boost::json::parse(json).as_object();
    UserInfo u;
    forEachText(u, [&](const char *name, QString &v) {
        if (auto *p = o.if_contains(name)) {
            const auto &s = p->as_string();
            v = QString::fromUtf8(s.data(), qsizetype(s.size()));
        }
    });
    if (auto *p = o.if_contains("photo")) {
        const auto &a = p->as_array();
        u.photo.reserve(qsizetype(a.size()));
        for (const auto &e : a)
            u.photo.append(qint32(e.as_int64()));
    }
    return u;
}

UserInfo readSimdjson(const std::string &json)
{
    thread_local simdjson::dom::parser parser;
    simdjson::dom::object o = parser.parse(json).get_object();
    UserInfo u;
    forEachText(u, [&](const char *name, QString &v) {
        std::string_view s;
        if (!o[name].get_string().get(s))
            v = QString::fromUtf8(s.data(), qsizetype(s.size()));
    });
    simdjson::dom::array photo;
    if (!o["photo"].get_array().get(photo)) {
        u.photo.reserve(qsizetype(photo.size()));
        for (simdjson::dom::element e : photo)
            u.photo.append(qint32(int64_t(e)));
    }
    return u;
}

std::string writeBoost(const UserInfo &in)
{
    auto &u = const_cast<UserInfo &>(in);
    boost::json::object o; // keeps insertion order
    forEachText(u, [&](const char *name, QString &v) {
        const QByteArray s = v.toUtf8();
        o[name] = boost::json::string_view(s.constData(), size_t(s.size()));
    });
    boost::json::array photo;
    photo.reserve(size_t(u.photo.size()));
    for (qint32 b : u.photo)
        photo.push_back(b);
    o["photo"] = std::move(photo);
    o["photoDoc"] = boost::json::array();
    return boost::json::serialize(o);
}

} // namespace ReferenceJson
