// SPDX-License-Identifier: MIT
#include "HistoricoLutas.h"

#include "RecordCodec.h"

#include <boost/describe/class.hpp>

using namespace Qt::StringLiterals;

BOOST_DESCRIBE_STRUCT(RegistroLuta, (),
                      (id, dataHora, regra, nomeAtletaAzul, nomeAtletaVermelho, pontosAzul,
                       pontosVermelho, faltasAzul, faltasVermelho, rounds, vencedor, decisao))
BOOST_DESCRIBE_STRUCT(HistoricoLutas, (), (listaDeLutas))

std::optional<HistoricoLutas> HistoricoLutas::FromJSON(const QString &json, QString *error)
{
    const QByteArray utf8 = json.toUtf8();
    return RecordCodec::fromJson<HistoricoLutas>(QByteArrayView(utf8), error);
}

QString HistoricoLutas::ToJSON() const
{
    return QString::fromUtf8(RecordCodec::toJson(*this));
}

namespace {
// Quoted when it holds the separator, a quote or a line break. A name that a spreadsheet would
// take for a formula (=, +, -, @ first) is written with a leading apostrophe, so opening the
// export never runs what someone typed as an athlete's name.
QString csvField(const QString &value)
{
    QString v = value;
    if (!v.isEmpty()
        && (v.front() == u'=' || v.front() == u'+' || v.front() == u'-' || v.front() == u'@'
            || v.front() == u'\t' || v.front() == u'\r'))
        v.prepend(u'\'');
    if (v.contains(u';') || v.contains(u'"') || v.contains(u'\n') || v.contains(u'\r'))
        return u'"' + v.replace(u"\""_s, u"\"\""_s) + u'"';
    return v;
}
} // namespace

QByteArray HistoricoLutas::toCsv() const
{
    QString out = u"Data e hora;Regra;Azul;Vermelho;Pontos azul;Pontos vermelho;Faltas azul;"
                  u"Faltas vermelho;Rounds;Vencedor;Decisão\r\n"_s;
    for (const RegistroLuta &r : listaDeLutas) {
        const QStringList fields {r.dataHora,           r.regra,          r.nomeAtletaAzul,
                                  r.nomeAtletaVermelho, r.pontosAzul,     r.pontosVermelho,
                                  r.faltasAzul,         r.faltasVermelho, r.rounds,
                                  r.vencedor,           r.decisao};
        QStringList quoted;
        for (const QString &f : fields)
            quoted.append(csvField(f));
        out += quoted.join(u';') + u"\r\n"_s;
    }
    // The byte-order mark makes spreadsheets read the accented names as UTF-8.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}
