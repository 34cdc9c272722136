// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

const std::string kYear = std::to_string(QDate::currentDate().year());

class CompetitionActions : public DemoServerFixture
{
protected:
    // A desk command as the classification panel builds it: keys in its order, then FIELD_LIST.
    static std::string desk(Session &s, const char *action,
                            const std::vector<std::pair<std::string, QString>> &keys)
    {
        std::string q = std::string("?ACTION=") + action + "&SESSION_ID=" + s.sid();
        std::string fields = "ACTION*SESSION_ID*";
        for (const auto &[k, v] : keys) {
            q += "&" + k + "=" + HttpTestClient::enc(v);
            fields += k + "*";
        }
        return s.get(q + "&FIELD_LIST=" + fields);
    }
    static std::string enrol(Session &s, const QString &evento, const QString &atleta,
                             const QString &arbitro, const QString &categoria,
                             const QString &tipo = u"1"_s)
    {
        return desk(s, "SET_INSCREVER_FILIADO_EVENTO",
                    {{"EST_ID", u"0"_s},
                     {"EVENTO_ID", evento},
                     {"ATLETA_ID", atleta},
                     {"ARBITRO_ID", arbitro},
                     {"CATEGORIA", categoria},
                     {"TIPO_ID", tipo},
                     {"PESO", u"até 58 kg"_s}});
    }
    static std::string weigh(Session &s, const QString &atleta, const QString &peso)
    {
        return desk(s, "SET_PESO_FILIADO_EVENTO",
                    {{"EST_ID", u"0"_s},
                     {"EVENTO_ID", u"1"_s},
                     {"ATLETA_ID", atleta},
                     {"ARBITRO_ID", u"4"_s},
                     {"TIPO_ID", u"1"_s},
                     {"PESO", peso}});
    }
    static std::string classify(Session &s, const QString &atleta, const QString &classificacao)
    {
        return desk(s, "SET_CLASSIFICACAO_FILIADO_EVENTO",
                    {{"EST_ID", u"0"_s},
                     {"EVENTO_ID", u"1"_s},
                     {"ATLETA_ID", atleta},
                     {"ARBITRO_ID", u"4"_s},
                     {"CLASSIFICACAO", classificacao},
                     {"TIPO_ID", u"1"_s}});
    }
    static std::string history(Session &s, const QString &filiado, const std::string &ano,
                               const QString &comando)
    {
        return desk(s, "GET_LISTA_ALUNO_EVENTO_GRADUACAO",
                    {{"FILIADO_ID", filiado},
                     {"ANO_SELECAO", QString::fromStdString(ano)},
                     {"COMANDO", comando}});
    }
    static std::string refusal(const std::string &why)
    {
        return "STATUS=FAIL&MSG_ERROR=" + why + "&ERROR=" + why;
    }
};

} // namespace

TEST_F(CompetitionActions, RefereeEnrolsWeighsAndClassifiesAndTheHistoryShowsIt)
{
    Session referee = loggedIn(u"ZQ1004"_s, u"atleta123"_s, "TIPO_ATLETA");
    const std::string list = desk(referee, "GET_LISTA_EVENTOS_DATA", {});
    const QString events = QString::fromStdString(HttpTestClient::field(list, "LISTA_EVENTO"));
    EXPECT_EQ(events.count(u'*'), 5) << list;
    EXPECT_TRUE(events.startsWith(u"1-Copa Estadual de Kyorugui (15/03/"_s
                                  + QString::fromStdString(kYear) + u")*"_s))
        << list;

    EXPECT_EQ(weigh(referee, u"7"_s, u"até 58 kg"_s),
              refusal("Filiado não inscrito nesta modalidade do evento"));
    EXPECT_EQ(enrol(referee, u"1"_s, u"7"_s, u"4"_s, u"Adulto"_s),
              "STATUS=SUCCESS&MSG_USER=Filiado inscrito no evento.");
    EXPECT_EQ(enrol(referee, u"1"_s, u"7"_s, u"4"_s, u"Master I"_s),
              "STATUS=SUCCESS&MSG_USER=Inscrição do filiado atualizada.");
    EXPECT_EQ(weigh(referee, u"7"_s, u"acima 80 kg"_s),
              "STATUS=SUCCESS&MSG_USER=Pesagem registrada: acima 80 kg");
    EXPECT_EQ(classify(referee, u"7"_s, u"1"_s),
              "STATUS=SUCCESS&MSG_USER=Classificação registrada.");

    Session athlete = loggedIn(u"ZQ1007"_s, u"atleta123"_s, "TIPO_ATLETA");
    const std::string rows
        = HttpTestClient::field(history(athlete, u"7"_s, kYear, u"EVENTO"_s), "LISTA_DADOS");
    EXPECT_NE(rows.find("15/03/" + kYear + "-Copa Estadual de Kyorugui-1-*"), std::string::npos)
        << rows;
}

TEST_F(CompetitionActions, DeskRefusesWhatItMustNotRecord)
{
    Session referee = loggedIn(u"ZQ1016"_s, u"atleta123"_s, "TIPO_ATLETA");
    Session athlete = loggedIn(u"ZQ1003"_s, u"atleta123"_s, "TIPO_ATLETA");
    Session academy = loggedIn(u"12.345.678/0001-95"_s, u"academia123"_s, "TIPO_ACADEMIA");
    struct Case
    {
        const char *name;
        Session *who;
        QString evento, atleta, arbitro, categoria, tipo;
        std::string expected;
    };
    const Case cases[] = {
        {"athlete", &athlete, u"1"_s, u"5"_s, u"3"_s, u"Adulto"_s, u"1"_s,
         refusal("Apenas árbitros podem registrar dados de eventos")},
        {"academy", &academy, u"1"_s, u"5"_s, u"1"_s, u"Adulto"_s, u"1"_s,
         refusal("Apenas árbitros podem registrar dados de eventos")},
        {"other referee id", &referee, u"1"_s, u"5"_s, u"4"_s, u"Adulto"_s, u"1"_s,
         refusal("O árbitro informado não é o usuário logado")},
        {"no event", &referee, u""_s, u"5"_s, u"16"_s, u"Adulto"_s, u"1"_s,
         refusal("Selecione um evento da lista")},
        {"unknown event", &referee, u"99"_s, u"5"_s, u"16"_s, u"Adulto"_s, u"1"_s,
         refusal("Selecione um evento da lista")},
        {"no athlete", &referee, u"1"_s, u""_s, u"16"_s, u"Adulto"_s, u"1"_s,
         refusal("É necessário selecionar um filiado")},
        {"unknown athlete", &referee, u"1"_s, u"999"_s, u"16"_s, u"Adulto"_s, u"1"_s,
         refusal("Filiado não encontrado")},
        {"modality not held", &referee, u"3"_s, u"5"_s, u"16"_s, u"Adulto"_s, u"2"_s,
         refusal("Modalidade não disponível neste evento")},
        {"bad category", &referee, u"1"_s, u"5"_s, u"16"_s, u"adulto'; --"_s, u"1"_s,
         refusal("Categoria inválida")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(enrol(*c.who, c.evento, c.atleta, c.arbitro, c.categoria, c.tipo), c.expected)
            << c.name;
    EXPECT_EQ(desk(athlete, "GET_LISTA_EVENTOS_DATA", {}),
              refusal("Apenas árbitros podem registrar dados de eventos"));

    Session unauthenticated {client(), u"0123456789abcdef0123456789abcdef"_s};
    EXPECT_EQ(enrol(unauthenticated, u"1"_s, u"5"_s, u"16"_s, u"Adulto"_s),
              "STATUS=USER_NOT_AUTHENTICATE&ERROR=Sessão inexistente ou expirada");
}

TEST_F(CompetitionActions, HistoryListsOneYearForTheOwnAthleteOrTheAcademysOnly)
{
    const std::string lastYear = std::to_string(QDate::currentDate().year() - 1);
    Session athlete = loggedIn(u"ZQ1001"_s, u"atleta123"_s, "TIPO_ATLETA");
    const std::string events = history(athlete, u"1"_s, lastYear, u"EVENTO"_s);
    const QString rows = QString::fromStdString(HttpTestClient::field(events, "LISTA_DADOS"));
    ASSERT_EQ(rows.count(u'*'), 2) << events;
    for (const QString &row : rows.split(u'*', Qt::SkipEmptyParts))
        EXPECT_EQ(row.count(u'-'), 3) << qPrintable(row);
    EXPECT_TRUE(rows.startsWith(u"15/03/"_s + QString::fromStdString(lastYear)
                                + u"-Copa Estadual de Kyorugui-"_s));
    const std::string grad = history(athlete, u"1"_s, lastYear, u"GRADUACAO"_s);
    EXPECT_EQ(QString::fromStdString(HttpTestClient::field(grad, "LISTA_DADOS")).count(u'*'), 1)
        << grad;
    EXPECT_EQ(history(athlete, u"1"_s, "1999", u"EVENTO"_s),
              "STATUS=SUCCESS&MSG_USER=Nenhum evento em 1999.&LISTA_DADOS=");

    Session academy = loggedIn(u"12.345.678/0001-95"_s, u"academia123"_s, "TIPO_ACADEMIA");
    EXPECT_EQ(HttpTestClient::field(history(academy, u"3"_s, lastYear, u"GRADUACAO"_s), "STATUS"),
              "SUCCESS");
    const std::string denied = refusal("Sem acesso ao histórico deste filiado");
    EXPECT_EQ(history(academy, u"2"_s, lastYear, u"EVENTO"_s), denied);
    EXPECT_EQ(history(athlete, u"3"_s, lastYear, u"EVENTO"_s), denied);
    EXPECT_EQ(history(athlete, u"1"_s, "20x5", u"EVENTO"_s),
              refusal("Ano inválido: informe o ano com quatro dígitos"));
    EXPECT_EQ(history(athlete, u"1"_s, lastYear, u"LUTAS"_s), refusal("Lista desconhecida"));
}

TEST_F(CompetitionActions, BeltKnowledgeForEveryBelt)
{
    Session s = loggedIn(u"ZQ1002"_s, u"atleta123"_s, "TIPO_ATLETA");
    auto ask = [&](const QString &belt) {
        return s.get("?ACTION=CONHECIMENTO_FAIXA&USER_ID=" + s.sid()
                     + "&EST_ID=1&FAI_ID=" + HttpTestClient::enc(belt));
    };
    for (const QString &belt :
         {u"Branca"_s, u"Cinza"_s, u"Amarela"_s, u"Laranja"_s, u"Verde"_s, u"Roxa"_s, u"Azul"_s,
          u"Vermelha"_s, u"Marrom"_s, u"Vermelha e Preta"_s, u"Preta"_s}) {
        const std::string r = ask(belt);
        EXPECT_EQ(r.rfind("STATUS=SUCCESS&TEXTO_FAIXA=Poomsae", 0) == 0
                      || r.rfind("STATUS=SUCCESS&TEXTO_FAIXA=Etiqueta", 0) == 0,
                  true)
            << qPrintable(belt) << ": " << r;
    }
    EXPECT_EQ(ask(u" preta "_s), ask(u"Preta"_s));
    EXPECT_EQ(ask(u"Dourada"_s), "STATUS=FAIL&ERROR=a faixa Dourada não está cadastrada");
    EXPECT_EQ(ask(u""_s), "STATUS=FAIL&ERROR=faixa não informada");
}
