// SPDX-License-Identifier: MIT
#include "DemoSeed.h"

#include "Storage.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace DemoSeed {
namespace {

struct BeltText
{
    const char16_t *belt;
    const char16_t *text;
};

const BeltText kBelts[] = {
    {u"Branca",
     u"Etiqueta do dojang e saudação; posições Moa Seogi e Ap Seogi; defesa baixa Arae Makki; "
     u"soco Momtong Jirugi; chute Ap Tchagui; contagem de um a dez em coreano."},
    {u"Cinza",
     u"Poomsae Taeguk Il Jang; posição Ap Kubi; chute Dollyo Tchagui; o significado do símbolo "
     u"Taeguk."},
    {u"Amarela",
     u"Poomsae Taeguk Ee Jang; defesa alta Olgul Makki; chute Yop Tchagui; a origem do "
     u"Taekwondo."},
    {u"Laranja",
     u"Poomsae Taeguk Sam Jang; posição Dwit Kubi; defesa Sonnal Makki; chute Naeryo "
     u"Tchagui."},
    {u"Verde",
     u"Poomsae Taeguk Sa Jang; ataque Pyonsonkut Jirugi; chute giratório Tolyo Tchagui; regras "
     u"básicas de luta."},
    {u"Roxa",
     u"Poomsae Taeguk Oh Jang; posição Beom Seogi; chute Bandal Tchagui; quebramento básico."},
    {u"Azul",
     u"Poomsae Taeguk Yuk Jang; chute Dwit Tchagui; combinações de chutes; gestos de "
     u"arbitragem."},
    {u"Vermelha",
     u"Poomsae Taeguk Chil Jang; chute Huryo Tchagui; defesa pessoal; a terminologia "
     u"completa."},
    {u"Marrom",
     u"Poomsae Taeguk Pal Jang; revisão de todos os Taeguk; luta contra dois adversários; "
     u"preparação para o exame de faixa preta."},
    {u"Vermelha e Preta", u"Poomsae Koryo; os deveres do Pon; ética e disciplina do Taekwondo."},
    {u"Preta",
     u"Poomsae Koryo e os seguintes conforme o Dan; ensino às faixas coloridas; filosofia do "
     u"Taekwondo; regras de competição da federação."},
};

// Modality identifiers as the referee's desk sends them: 1 Kyorugui, 2 Poomsae, 3 Poomsae
// Freestyle, 4 Kyopa.
struct DemoEvent
{
    const char16_t *name;
    int month;
    int day;
    const char16_t *place;
    QStringList modalities;
};

const char16_t *const kPlaces[] = {u"Ouro", u"Prata", u"Bronze", u"Participação"};

QString iso(int year, int month, int day)
{
    return QDate(year, month, day).toString(Qt::ISODate);
}

} // namespace

bool loadBeltTexts(Storage &storage, QString *error)
{
    for (const BeltText &b : kBelts) {
        if (!storage.saveBeltKnowledge(u"1"_s, QString::fromUtf16(b.belt),
                                       QString::fromUtf16(b.text))) {
            *error = u"não foi possível gravar os textos das faixas"_s;
            return false;
        }
    }
    return true;
}

bool loadCompetitions(Storage &storage, const QList<qint64> &athleteIds, QString *error)
{
    // Dated in the current year, so the referee's list and the history panel have something to
    // show whenever the demo is seeded.
    const int year = QDate::currentDate().year();
    const DemoEvent events[] = {
        {u"Copa Estadual de Kyorugui", 3, 15, u"Ginásio do Ibirapuera", {u"1"_s, u"2"_s}},
        {u"Open de Poomsae", 5, 20, u"Clube Pinheiros", {u"2"_s, u"3"_s}},
        {u"Seletiva Estadual", 7, 10, u"Ginásio Municipal", {u"1"_s}},
        {u"Festival Infantil", 9, 5, u"Academia Tigre Dourado", {u"1"_s, u"2"_s}},
        {u"Campeonato Regional", 11, 22, u"Arena Central", {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
    };
    for (const DemoEvent &e : events) {
        if (!storage.saveEvent({0, QString::fromUtf16(e.name), iso(year, e.month, e.day),
                                QString::fromUtf16(e.place)},
                               e.modalities)) {
            *error = u"não foi possível gravar os eventos de competição"_s;
            return false;
        }
    }

    bool ok = true;
    for (qsizetype i = 0; ok && i < athleteIds.size(); ++i) {
        const qint64 id = athleteIds[i];
        for (int y : {year - 1, year}) {
            const int k = int(i) + y;
            ok = ok
                && storage.addHistory(id, u"EVENTO"_s,
                                      {iso(y, 3, 15), u"Copa Estadual de Kyorugui"_s,
                                       QString::fromUtf16(kPlaces[k % 4]),
                                       u"%1º no ranking"_s.arg(1 + k % 9)})
                && storage.addHistory(id, u"EVENTO"_s,
                                      {iso(y, 5, 20), u"Open de Poomsae"_s,
                                       QString::fromUtf16(kPlaces[(k + 1) % 4]),
                                       u"%1º no ranking"_s.arg(1 + (k + 3) % 9)})
                && storage.addHistory(id, u"GRADUACAO"_s,
                                      {iso(y, 6, 1 + int(i % 28)), u"Exame de graduação"_s,
                                       u"Aprovado"_s, u"Nota %1"_s.arg(7 + k % 3)});
        }
    }
    if (!ok)
        *error = u"não foi possível gravar o histórico de demonstração"_s;
    return ok;
}

} // namespace DemoSeed
