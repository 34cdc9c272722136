// SPDX-License-Identifier: MIT
#include "RecordJson.h"

#include "WireText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace RecordJson {
namespace {

class ObjectWriter
{
public:
    ObjectWriter &text(const char *name, const QString &value)
    {
        member(name);
        m_out += WireText::jsonString(value);
        return *this;
    }
    ObjectWriter &bytes(const char *name, const QByteArray &value)
    {
        // A photo is tens of thousands of numbers, so they are copied from a table rather than
        // formatted one by one.
        static const auto table = [] {
            std::array<std::pair<std::array<char, 3>, int>, 256> t {};
            for (int b = 0; b < 256; ++b) {
                const QByteArray d = QByteArray::number(b);
                for (qsizetype i = 0; i < d.size(); ++i)
                    t[b].first[size_t(i)] = d[i];
                t[b].second = int(d.size());
            }
            return t;
        }();
        member(name);
        // Written through a pointer into room made once: QByteArray::append checks and may
        // move the whole text on every call, which cost more than the numbers themselves.
        const qsizetype start = m_out.size();
        m_out.resize(start + value.size() * 4 + 2);
        char *out = m_out.data() + start;
        *out++ = '[';
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (i > 0)
                *out++ = ',';
            const auto &[digits, count] = table[static_cast<unsigned char>(value[i])];
            for (int k = 0; k < count; ++k)
                *out++ = digits[size_t(k)];
        }
        *out++ = ']';
        m_out.truncate(out - m_out.constData());
        return *this;
    }
    QByteArray finish()
    {
        m_out += '}';
        return m_out;
    }

private:
    void member(const char *name)
    {
        m_out += m_out.isEmpty() ? '{' : ',';
        m_out += '"';
        m_out += name;
        m_out += "\":";
    }
    QByteArray m_out;
};

QString idText(qint64 id)
{
    return QString::number(id);
}

QByteArray bytesFromArray(const QJsonValue &v)
{
    QByteArray out;
    const QJsonArray arr = v.toArray();
    out.reserve(arr.size());
    for (const auto &x : arr)
        out += static_cast<char>(static_cast<qint64>(x.toDouble()) & 0xFF);
    return out;
}

} // namespace

QByteArray athlete(const Athlete &a)
{
    return ObjectWriter()
        .text("id", idText(a.id))
        .text("regZENTA", a.regZenta)
        .text("numeroCPF", a.numeroCpf)
        .text("dtNascto", a.dtNascto)
        .text("anuidade", a.anuidade)
        .text("nomeCompleto", a.nomeCompleto)
        .text("corFaixa", a.corFaixa)
        .text("grau", a.grau)
        .text("carencia", a.carencia)
        .text("academia", a.academiaNome)
        .text("email", a.email)
        .text("foneNumber", a.foneNumber)
        .text("peso", a.peso)
        .text("sexo", a.sexo)
        .text("senha", QString())
        .text("estadoId", a.estadoId)
        .text("ranking", a.ranking)
        .text("inscricao", a.inscricao)
        .text("tipoAtleta", a.tipoAtleta)
        .bytes("photo", a.photo)
        .bytes("photoDoc", a.photoDoc)
        .finish();
}

QByteArray academy(const Academy &a)
{
    return ObjectWriter()
        .text("id", idText(a.id))
        .text("nomeFantasia", a.nomeFantasia)
        .text("telefone", a.telefone)
        .text("eMail", a.eMail)
        .text("academiaVinculada", a.academiaVinculada)
        .text("tipoAcademia", a.tipoAcademia)
        .text("ultimaAnuidade", a.ultimaAnuidade)
        .text("cpfCnpjNumero", a.cpfCnpjNumero)
        .text("estadoId", a.estadoId)
        .text("webSite", a.webSite)
        .text("latitude", a.latitude)
        .text("longitude", a.longitude)
        .finish();
}

QByteArray top10(const QList<Top10Event> &events)
{
    QByteArray out = "[";
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (i > 0)
            out += ',';
        out += ObjectWriter()
                   .text("buttonLabel", events[i].buttonLabel)
                   .text("eventUrl", events[i].eventUrl)
                   .finish();
    }
    out += ']';
    return out;
}

std::optional<Athlete> readAthlete(const QByteArray &json, QString *passwordOut)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    auto s = [&](const char *name) { return o.value(QLatin1StringView(name)).toString(); };
    Athlete a;
    bool ok = false;
    a.id = s("id").trimmed().toLongLong(&ok);
    if (!ok)
        a.id = -1;
    a.regZenta = s("regZENTA");
    a.numeroCpf = s("numeroCPF");
    a.dtNascto = s("dtNascto");
    a.anuidade = s("anuidade");
    a.nomeCompleto = s("nomeCompleto");
    a.corFaixa = s("corFaixa");
    a.grau = s("grau");
    a.carencia = s("carencia");
    a.academiaNome = s("academia");
    a.email = s("email");
    a.foneNumber = s("foneNumber");
    a.peso = s("peso");
    a.sexo = s("sexo");
    a.estadoId = s("estadoId");
    a.ranking = s("ranking");
    a.inscricao = s("inscricao");
    a.tipoAtleta = s("tipoAtleta");
    a.photo = bytesFromArray(o.value(u"photo"_s));
    a.photoDoc = bytesFromArray(o.value(u"photoDoc"_s));
    if (passwordOut)
        *passwordOut = s("senha");
    return a;
}

} // namespace RecordJson
