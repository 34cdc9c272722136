// SPDX-License-Identifier: MIT
#include "RatioReporter.h"
#include "ReferenceJson.h"

#include "UserInfo.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// An athlete as the server sends one after a photo upload: a 60,000-byte JPEG as numbers.
const UserInfo &athlete()
{
    static const UserInfo u = [] {
        UserInfo r;
        r.id = u"104233"_s;
        r.regZENTA = u"PR-0042-2023"_s;
        r.numeroCPF = u"123.456.789-09"_s;
        r.dtNascto = u"12/03/2001"_s;
        r.anuidade = u"Permanente"_s;
        r.nomeCompleto = u"João Pedro da Conceição"_s;
        r.corFaixa = u"7"_s;
        r.grau = u"12"_s;
        r.academia = u"Associação de Taekwondo Curitiba"_s;
        r.email = u"joao.pedro@example.org"_s;
        r.foneNumber = u"(41) 99876-5432"_s;
        r.peso = u"68.5"_s;
        r.sexo = u"0"_s;
        r.senha = u"s3nh@"_s;
        r.tipoAtleta = u"ATLETA"_s;
        QRandomGenerator rng(20240601);
        r.photo.resize(60000);
        for (qint32 &b : r.photo)
            b = qint32(rng.bounded(256));
        return r;
    }();
    return u;
}

const QByteArray &athleteJson()
{
    static const QByteArray j = athlete().toJsonUtf8();
    return j;
}

void setBytes(benchmark::State &state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * athleteJson().size());
    state.counters["json_bytes"] = double(athleteJson().size());
}

void BM_Read_Ours(benchmark::State &state)
{
    for (auto _ : state) {
        auto u = UserInfo::UserInfoFromJSON(QByteArrayView(athleteJson()));
        benchmark::DoNotOptimize(u);
    }
    setBytes(state);
}

void BM_Read_Ours_FromQString(benchmark::State &state)
{
    const QString text = QString::fromUtf8(athleteJson());
    for (auto _ : state) {
        auto u = UserInfo::UserInfoFromJSON(text);
        benchmark::DoNotOptimize(u);
    }
    setBytes(state);
}

void BM_Read_Nlohmann(benchmark::State &state)
{
    const std::string text = athleteJson().toStdString();
    for (auto _ : state) {
        auto u = ReferenceJson::readNlohmann(text);
        benchmark::DoNotOptimize(u);
    }
    setBytes(state);
}

void BM_Read_BoostJson(benchmark::State &state)
{
    const std::string text = athleteJson().toStdString();
    for (auto _ : state) {
        auto u = ReferenceJson::readBoost(text);
        benchmark::DoNotOptimize(u);
    }
    setBytes(state);
}

void BM_Read_SimdjsonDom(benchmark::State &state)
{
    const std::string text = athleteJson().toStdString();
    for (auto _ : state) {
        auto u = ReferenceJson::readSimdjson(text);
        benchmark::DoNotOptimize(u);
    }
    setBytes(state);
}

void BM_Write_Ours(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray j = athlete().toJsonUtf8();
        benchmark::DoNotOptimize(j);
    }
    setBytes(state);
}

void BM_Write_Ours_ToQString(benchmark::State &state)
{
    for (auto _ : state) {
        QString j = athlete().ToJSON();
        benchmark::DoNotOptimize(j);
    }
    setBytes(state);
}

void BM_Write_Nlohmann(benchmark::State &state)
{
    for (auto _ : state) {
        std::string j = ReferenceJson::writeNlohmann(athlete());
        benchmark::DoNotOptimize(j);
    }
    setBytes(state);
}

void BM_Write_BoostJson(benchmark::State &state)
{
    for (auto _ : state) {
        std::string j = ReferenceJson::writeBoost(athlete());
        benchmark::DoNotOptimize(j);
    }
    setBytes(state);
}

} // namespace

BENCHMARK(BM_Read_Ours);
BENCHMARK(BM_Read_Ours_FromQString);
BENCHMARK(BM_Read_SimdjsonDom);
BENCHMARK(BM_Read_BoostJson);
BENCHMARK(BM_Read_Nlohmann);
BENCHMARK(BM_Write_Ours);
BENCHMARK(BM_Write_Ours_ToQString);
BENCHMARK(BM_Write_BoostJson);
BENCHMARK(BM_Write_Nlohmann);

int main(int argc, char **argv)
{
    // The references must agree with us before their times mean anything.
    const std::string text = athleteJson().toStdString();
    if (ReferenceJson::readNlohmann(text) != athlete()
        || ReferenceJson::readBoost(text) != athlete()
        || ReferenceJson::readSimdjson(text) != athlete()
        || ReferenceJson::writeBoost(athlete()) != text) {
        std::fprintf(stderr, "reference mapping disagrees with the record\n");
        return 1;
    }
    return runWithRatios(argc, argv,
                         {{"BM_Read_Ours", "BM_Read_Nlohmann"},
                          {"BM_Read_Ours", "BM_Read_BoostJson"},
                          {"BM_Read_Ours", "BM_Read_SimdjsonDom"},
                          {"BM_Read_Ours_FromQString", "BM_Read_Nlohmann"},
                          {"BM_Write_Ours", "BM_Write_Nlohmann"},
                          {"BM_Write_Ours", "BM_Write_BoostJson"},
                          {"BM_Write_Ours_ToQString", "BM_Write_Nlohmann"}});
}
