// SPDX-License-Identifier: MIT
// The reply parser and the command builder beside the plainest code that does the same split or
// concatenation, so the ratio shows what our rules (first "=" only, stop at a bad piece, value
// encoding) cost.
#include "PercentEncoding.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <QLoggingCategory>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// A login reply as the server sends it: a FILIADO record whose photo is a JSON array of bytes,
// about 300 KB in all.
QString bigReply()
{
    QString photo;
    photo.reserve(300000);
    for (int i = 0; photo.size() < 290000; ++i) {
        if (i)
            photo += u',';
        photo += QString::number((i * 37) % 256);
    }
    return u"STATUS=SUCCESS&MSG_USER=Bem-vindo&FILIADO={\"nome\":\"Ana Souza\",\"grau\":\"13\","
           u"\"foto\":["_s
        + photo + u"]}&ACADEMIA={\"nomeFantasia\":\"Academia Central\"}&TIPO=TIPO_ATLETA"_s;
}

void BM_QueryStringParserInit(benchmark::State &state)
{
    QLoggingCategory::setFilterRules(u"dorvel.*=false"_s);
    const QString reply = bigReply();
    for (auto _ : state) {
        QueryStringParser::Init(reply);
        benchmark::DoNotOptimize(QueryStringParser::listOfParameters.data());
    }
    state.SetBytesProcessed(state.iterations() * reply.size() * 2);
}
BENCHMARK(BM_QueryStringParserInit);

void BM_PlainSplitBaseline(benchmark::State &state)
{
    const QString reply = bigReply();
    for (auto _ : state) {
        QList<QPair<QString, QString>> pairs;
        for (const QString &piece : reply.split(u'&')) {
            const QStringList kv = piece.split(u'=');
            pairs.append({kv.value(0), kv.value(1)});
        }
        benchmark::DoNotOptimize(pairs.data());
    }
    state.SetBytesProcessed(state.iterations() * reply.size() * 2);
}
BENCHMARK(BM_PlainSplitBaseline);

const QList<QPair<QString, QString>> &thirteenPairs()
{
    static const QList<QPair<QString, QString>> pairs
        = {{u"ACTION"_s, u"USER_UPDATE"_s},
           {u"SESSION_ID"_s, u"9f8e7d6c5b4a39281706f5e4d3c2b1a0"_s},
           {u"ATLETA_ID"_s, u"1042"_s},
           {u"ACADEMIA_ID"_s, u"7"_s},
           {u"NOME"_s, u"João da Silva Júnior"_s},
           {u"CPF_NUMERO"_s, u"12345678909"_s},
           {u"DT_NASCTO"_s, u"15/03/2004"_s},
           {u"E_MAIL"_s, u"joao.silva@example.com"_s},
           {u"N_CELULAR"_s, u"11987654321"_s},
           {u"PESO"_s, u"68.5"_s},
           {u"SEXO"_s, u"M"_s},
           {u"GRAU"_s, u"13"_s},
           {u"SENHA"_s, u""_s}};
    return pairs;
}

void BM_CommandBuilder13Pairs(benchmark::State &state)
{
    for (auto _ : state) {
        ProtocalCommand::clearCommand();
        for (const auto &[k, v] : thirteenPairs())
            ProtocalCommand::setCommand(k, v);
        QString cmd = ProtocalCommand::getCommand(true);
        benchmark::DoNotOptimize(cmd.data());
    }
}
BENCHMARK(BM_CommandBuilder13Pairs);

void BM_PlainConcatBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        QString cmd = u"?"_s;
        QString fields;
        for (const auto &[k, v] : thirteenPairs()) {
            if (cmd.size() > 1)
                cmd += u'&';
            cmd += k + u'=' + v;
            fields += k + u'*';
        }
        cmd += u"&FIELD_LIST="_s + fields;
        benchmark::DoNotOptimize(cmd.data());
    }
}
BENCHMARK(BM_PlainConcatBaseline);

} // namespace

DORVEL_BENCH_RATIO(BM_QueryStringParserInit, BM_PlainSplitBaseline);
DORVEL_BENCH_RATIO(BM_CommandBuilder13Pairs, BM_PlainConcatBaseline);
