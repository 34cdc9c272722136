// SPDX-License-Identifier: MIT
// The athlete's event history: its request, its rows and the way back, against a scripted server.
#include "DebugLog.h"
#include "DeskDialogs.h"
#include "PanelFixture.h"
#include "PanelListaAlunoEventoCtrl.h"
#include "PrefData.h"

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

const QString kTitle = u"DORVEL System"_s;

class PanelListaAlunoEvento : public PanelFixture
{
protected:
    PanelListaAlunoEvento()
    {
        DebugLog::install();
        DebugLog::clearCaptured();
        DorvelController::userInfo->id = u"7"_s;
        DorvelController::userInfo->regZENTA = u"ZQ1007"_s;
        DorvelController::userInfo->nomeCompleto = u"Gabriela Teixeira"_s;
        ctrl.today = [] { return QDate(2025, 11, 2); };
        install(PanelType::PanelSubMenuAtleta, &ctrl);
        panels.ShowPanel(PanelType::PanelSubMenuAtleta);
    }
    static int handled()
    {
        int n = 0;
        for (const QString &line : DebugLog::capturedLines())
            n += line.contains(u"Response: "_s) ? 1 : 0;
        return n;
    }
    QByteArray load(Button *button, const QByteArray &reply)
    {
        const int before = handled();
        const int requests = server.requestCount();
        server.enqueue(Reply::ok(reply));
        button->click();
        QByteArray target = waitForRequest(requests + 1);
        EXPECT_TRUE(AppTestEnv::waitUntil([&] { return handled() > before; }));
        return target;
    }
    // Each row as "date | description | classification | ranking".
    QStringList rows() const
    {
        QStringList out;
        for (QObject *o : ctrl.buttonContainer()->rows()) {
            auto *r = qobject_cast<PrefData *>(o);
            out.append(r ? r->textData()->text() + u" | "_s + r->textDescricao()->text() + u" | "_s
                               + r->textClassificacao()->text() + u" | "_s
                               + r->textRanking()->text()
                         : u"<not a row>"_s);
        }
        return out;
    }

    PanelListaAlunoEventoCtrl ctrl;
};

TEST_F(PanelListaAlunoEvento, TheHeaderShowsTheCurrentAthleteAndResetsTheYear)
{
    EXPECT_EQ(ctrl.ifRegZENTA()->text(), u"ZQ1007"_s);
    EXPECT_EQ(ctrl.ifNomeAtleta()->text(), u"Gabriela Teixeira"_s);
    EXPECT_EQ(ctrl.ifAnoSelecao()->text(), u"2025"_s);
    ctrl.ifAnoSelecao()->setText(u"2019"_s);
    DorvelController::userInfo->nomeCompleto = u"Outro Atleta"_s;
    panels.ShowPanel(PanelType::PanelAtleta);
    panels.ShowPanel(PanelType::PanelSubMenuAtleta);
    EXPECT_EQ(ctrl.ifAnoSelecao()->text(), u"2025"_s);
    EXPECT_EQ(ctrl.ifNomeAtleta()->text(), u"Outro Atleta"_s);
}

TEST_F(PanelListaAlunoEvento, EachButtonAsksForItsListOfTheTypedYear)
{
    ctrl.ifAnoSelecao()->setText(u"2024"_s);
    EXPECT_EQ(
        load(ctrl.buttonRanking(), "STATUS=SUCCESS&LISTA_DADOS="),
        "/WebKeltService/ServLet?ACTION=GET_LISTA_ALUNO_EVENTO_GRADUACAO&SESSION_ID=%23sess%231"
        "&FILIADO_ID=7&ANO_SELECAO=2024&COMANDO=EVENTO"
        "&FIELD_LIST=ACTION*SESSION_ID*FILIADO_ID*ANO_SELECAO*COMANDO*");
    ctrl.ifAnoSelecao()->setText(u"20 4"_s);
    EXPECT_EQ(
        load(ctrl.buttonGraduacao(), "STATUS=SUCCESS&LISTA_DADOS="),
        "/WebKeltService/ServLet?ACTION=GET_LISTA_ALUNO_EVENTO_GRADUACAO&SESSION_ID=%23sess%231"
        "&FILIADO_ID=7&ANO_SELECAO=20%204&COMANDO=GRADUACAO"
        "&FIELD_LIST=ACTION*SESSION_ID*FILIADO_ID*ANO_SELECAO*COMANDO*");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(openDialogTexts().isEmpty());
}

TEST_F(PanelListaAlunoEvento, RowsFollowEachSuccessfulLoadAndSurviveAFailure)
{
    load(ctrl.buttonRanking(),
         "STATUS=SUCCESS&LISTA_DADOS=10/03/2023-Copa Estadual-Ouro-1º no ranking*");
    EXPECT_EQ(rows(), QStringList {u"10/03/2023 | Copa Estadual | Ouro | 1º no ranking"_s});

    load(ctrl.buttonRanking(),
         "STATUS=SUCCESS&LISTA_DADOS=01/01/2025-A-B-C*02/01/2025-D-E-F*03/01/2025-G-H-*");
    EXPECT_EQ(rows(),
              (QStringList {u"01/01/2025 | A | B | C"_s, u"02/01/2025 | D | E | F"_s,
                            u"03/01/2025 | G | H | "_s}));
    load(ctrl.buttonGraduacao(),
         "STATUS=SUCCESS&LISTA_DADOS=07/06/2025-Exame-Aprovado-Nota 8*08/06/2025-Exame*");
    EXPECT_EQ(
        rows(),
        (QStringList {u"07/06/2025 | Exame | Aprovado | Nota 8"_s, u"08/06/2025 | Exame |  | "_s}));

    // Failures and empty replies keep the rows; each says what the server said.
    const struct
    {
        QByteArray reply;
        QString dialog;
    } failures[] = {
        {"STATUS=FAIL&MSG_ERROR=Ano inválido: informe o ano com quatro dígitos&ERROR=x",
         kTitle + u" | Ano inválido: informe o ano com quatro dígitos | OK"_s},
        {"", kTitle + u" |  | OK"_s},
    };
    for (const auto &f : failures) {
        load(ctrl.buttonRanking(), f.reply);
        EXPECT_EQ(openDialogTexts(), QStringList {f.dialog});
        closeDialogs();
        EXPECT_EQ(rows().size(), 2);
    }

    // A message with the list; an unterminated last row is not the list's.
    load(ctrl.buttonRanking(),
         "STATUS=SUCCESS&MSG_USER=Nenhum evento em 2025.&LISTA_DADOS=01/02/2025-X-Y-Z");
    EXPECT_EQ(openDialogTexts(), QStringList {kTitle + u" | Nenhum evento em 2025. | Ok"_s});
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(PanelListaAlunoEvento, BackFollowsTheLastLoginType)
{
    const struct
    {
        QString tipo;
        PanelType panel;
    } cases[] = {
        {u"TIPO_ACADEMIA"_s, PanelType::PanelAcademiaAtleta},
        {u"TIPO_ATLETA"_s, PanelType::PanelAtleta},
        {u"TIPO_CARTAO"_s, PanelType::PanelAtleta},
        {u""_s, PanelType::PanelAtleta},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tipo.toStdString());
        // The stored record decides, not the one in memory.
        LoginInfo stored;
        stored.login = u"quem"_s;
        stored.tipo = c.tipo;
        LoginInfo::loginInfo = stored;
        LoginInfo::saveData();
        LoginInfo::loginInfo.tipo
            = u"TIPO_ACADEMIA"_s == c.tipo ? u"TIPO_ATLETA"_s : u"TIPO_ACADEMIA"_s;
        panels.ShowPanel(PanelType::PanelSubMenuAtleta);
        ctrl.buttonBack()->click();
        EXPECT_EQ(current(), c.panel);
    }
    ctrl.onButtonDetalhesClicked();
    EXPECT_EQ(current(), PanelType::PanelSubMenuAtleta);
}

} // namespace
