// SPDX-License-Identifier: MIT
// A reply's whole way through the UI thread (the transport's cleaning, ServerReply's parse and
// its log line through the installed log handler) beside the parse alone, at several sizes, so
// the ratio shows what handling adds and the sizes show that it grows with the reply, no faster.
#include "DebugLog.h"
#include "QueryStringParser.h"
#include "ServerReply.h"
#include "TarnServicesAPI.h"

#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcBenchReply, "dorvel.bench.reply")

// A login reply with a FILIADO record whose photo is a JSON array of bytes, about `size` bytes.
QByteArray loginReply(qsizetype size)
{
    QByteArray photo;
    photo.reserve(size);
    for (int i = 0; photo.size() < size - 400; ++i) {
        if (i)
            photo += ',';
        photo += QByteArray::number((i * 37) % 256);
    }
    return "<html>STATUS=SUCCESS&MSG_USER=Bem-vindo&FILIADO={\"regZENTA\":\"ZQ1001\","
           "\"numeroCPF\":\"529.982.247-25\",\"nomeCompleto\":\"Ana Souza\","
           "\"email\":\"ana@exemplo.com\",\"foneNumber\":\"(11) 98765-4321\",\"grau\":\"13\","
           "\"senha\":\"\",\"photo\":["
        + photo + "]}&TIPO=TIPO_ATLETA</html>\r\n";
}

void discard(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// The app's logging as it runs: the redacting handler in front of a sink, info level.
void installAppLog(bool debug)
{
    static const bool installed = [] {
        qInstallMessageHandler(discard);
        DebugLog::install();
        return true;
    }();
    (void)installed;
    QLoggingCategory::setFilterRules(debug ? u"dorvel.*.debug=true"_s
                                           : QString::fromLatin1(DebugLog::kDefaultRules));
}

void BM_ReplyHandling(benchmark::State &state)
{
    installAppLog(false);
    const QByteArray body = loginReply(state.range(0));
    for (auto _ : state) {
        const QString text = TarnServicesAPI::cleanReply(body);
        benchmark::DoNotOptimize(ServerReply::read(lcBenchReply(), text));
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_ReplyHandling)->Arg(50 << 10)->Arg(200 << 10)->Arg(800 << 10);

// The same at debug level: the reply's pairs go to the log too, masked and cut.
void BM_ReplyHandlingDebugLog(benchmark::State &state)
{
    installAppLog(true);
    const QByteArray body = loginReply(state.range(0));
    for (auto _ : state) {
        const QString text = TarnServicesAPI::cleanReply(body);
        benchmark::DoNotOptimize(ServerReply::read(lcBenchReply(), text));
    }
    installAppLog(false);
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_ReplyHandlingDebugLog)->Arg(200 << 10);

// The anchor: the bytes read as text and parsed, nothing else.
void BM_PlainParse(benchmark::State &state)
{
    const QByteArray body = loginReply(state.range(0));
    for (auto _ : state) {
        QueryStringParser::Init(QString::fromUtf8(body));
        benchmark::DoNotOptimize(QueryStringParser::listOfParameters.data());
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_PlainParse)->Arg(50 << 10)->Arg(200 << 10)->Arg(800 << 10);

const bool pairs = [] {
    for (const char *size : {"51200", "204800", "819200"})
        BenchRatio::pair(std::string("BM_ReplyHandling/") + size,
                         std::string("BM_PlainParse/") + size);
    BenchRatio::pair("BM_ReplyHandlingDebugLog/204800", "BM_PlainParse/204800");
    return true;
}();

} // namespace
