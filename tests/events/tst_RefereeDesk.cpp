// SPDX-License-Identifier: MIT
// The desk and the history panel against the real dorvel-server with its demo data: a referee's
// session, the server's own refusals, and what the desk records showing in the athlete's history.
#include "DebugLog.h"
#include "DeskDialogs.h"
#include "DorvelController.h"
#include "PanelClassificacaoCtrl.h"
#include "PanelListaAlunoEventoCtrl.h"
#include "PanelsController.h"
#include "PlatformRecordStorage.h"
#include "PrefData.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServiceObject.h"
#include "SuiteServer.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "UserInfo.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kTitle = u"DORVEL System"_s;

class RealServer : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_server.start(); }
    static void TearDownTestSuite() { s_server.stop(); }

    void SetUp() override
    {
        DebugLog::install();
        DebugLog::clearCaptured();
        DorvelController::userInfo.reset();
        DorvelController::CreateUserAcademia();
        env.config.endpoint = s_server->baseUrl();
        env.registerPlaceholderScenes({u"DorvelSystem"_s});
        env.scenes->loadSceneNow(u"DorvelSystem"_s);
        service = new ServiceObject;
        env.scenes->addPersistent(service);
        env.pump(1);
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return service->session()->sessionOpened; }));
        for (int i = 0; i < kPanelTypeCount; ++i) {
            stands.push_back(std::make_unique<PanelController>());
            panels.setPanel(PanelType(i), stands.back()->panel());
        }
    }
    void TearDown() override
    {
        closeDialogs();
        for (const QString &line : DebugLog::capturedLines())
            ASSERT_FALSE(line.contains(u"atleta123"_s)) << line.toStdString();
        TarnServicesAPI::sessionId.clear();
    }

    // Logs in on this session as an athlete; his record becomes the current one.
    void login(const QString &registration)
    {
        QString reply;
        service->transport()->Get(
            ProtocalCommand::fillTemplate(ProtocalCommand::USER_LOGIN,
                                          {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                           {u"LOGIN"_s, registration},
                                           {u"SENHA"_s, u"atleta123"_s},
                                           {u"TIPO"_s, u"TIPO_ATLETA"_s},
                                           {u"ESTADO"_s, u"1"_s}}),
            [&](const QString &r) { reply = r.isNull() ? u"<none>"_s : r; });
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !reply.isEmpty(); }));
        QueryStringParser::Init(reply);
        ASSERT_EQ(QueryStringParser::GetString(u"STATUS"_s), u"SUCCESS"_s) << reply.toStdString();
        auto user = UserInfo::UserInfoFromJSON(QueryStringParser::GetString(u"FILIADO"_s));
        ASSERT_TRUE(user);
        *DorvelController::userInfo = *user;
    }

    static int handled()
    {
        int n = 0;
        for (const QString &line : DebugLog::capturedLines())
            n += line.contains(u"Response: "_s) ? 1 : 0;
        return n;
    }
    // Runs `act` and waits for the reply it caused to be handled.
    void exchange(const std::function<void()> &act)
    {
        const int before = handled();
        act();
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return handled() > before; }));
    }
    // Runs `act` and returns the dialogs it opened, closing them.
    QStringList dialogsAfter(const std::function<void()> &act)
    {
        exchange(act);
        QStringList texts = openDialogTexts();
        closeDialogs();
        return texts;
    }

    static inline SuiteServer s_server;
    AppTestEnv env;
    PlatformRecordStorage records;
    ServiceObject *service = nullptr;
    PanelsController panels;
    std::vector<std::unique_ptr<PanelController>> stands;
};

class RefereeDesk : public RealServer
{
protected:
    void SetUp() override
    {
        RealServer::SetUp();
        ctrl.today = [] { return QDate(2026, 6, 15); };
        panels.setPanel(PanelType::PanelClassificacao, ctrl.panel());
        env.loop.advanceFrames(1);
    }
    void openDesk()
    {
        exchange([&] { panels.ShowPanel(PanelType::PanelClassificacao); });
    }
    void loadAthlete(const QString &registration)
    {
        ctrl.idAtleta()->setText(registration);
        exchange([&] { ctrl.buttonLocalizar()->click(); });
    }
    int eventIndex(const QString &name) const
    {
        const QStringList options = ctrl.ddEvento()->options();
        for (int i = 0; i < options.size(); ++i) {
            if (options.at(i).contains(name))
                return i;
        }
        return -1;
    }

    PanelClassificacaoCtrl ctrl;
};

TEST_F(RefereeDesk, ARefereeEnrolsWeighsAndClassifiesAnAthleteWhoSeesItInHisHistory)
{
    login(u"ZQ1004"_s);
    openDesk();
    EXPECT_TRUE(openDialogTexts().isEmpty());
    const QString year = QString::number(QDate::currentDate().year());
    const QStringList options = ctrl.ddEvento()->options();
    ASSERT_EQ(options.size(), 6) << options.join(u'|').toStdString();
    EXPECT_EQ(options.last(), u""_s);
    for (const QString &option : options.first(5))
        EXPECT_TRUE(QRegularExpression(u"^\\d+-.+ \\(\\d\\d/\\d\\d/%1\\)$"_s.arg(year))
                        .match(option)
                        .hasMatch())
            << option.toStdString();
    EXPECT_TRUE(options.at(0).endsWith(u"-Copa Estadual de Kyorugui (15/03/"_s + year + u")"_s))
        << options.at(0).toStdString();

    loadAthlete(u"ZQ1007"_s);
    ASSERT_NE(ctrl.atleta(), nullptr);
    EXPECT_TRUE(openDialogTexts().isEmpty());
    EXPECT_EQ(ctrl.nomeUsuario()->text(), u"Gabriela Teixeira"_s);
    EXPECT_EQ(ctrl.academia()->text(), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(ctrl.dtNascto()->text(), u"08/08/1987"_s);
    EXPECT_EQ(ctrl.ddListaCategoria()->currentText(), u"Master II"_s); // 38 on 15/06/2026
    EXPECT_EQ(ctrl.peso()->text(), u"59"_s);
    EXPECT_EQ(ctrl.ddSexo()->currentText(), u"Feminino"_s);
    EXPECT_TRUE(ctrl.fotoAtleta()->hasImage());

    // The Seletiva holds Kyorugui only; Poomsae is refused there.
    ctrl.ddEvento()->setIndex(eventIndex(u"Seletiva Estadual"_s));
    ctrl.ddModalidade()->setIndex(1);
    EXPECT_EQ(dialogsAfter([&] { ctrl.buttonInscreverFiliado()->click(); }),
              QStringList {kTitle + u" | Modalidade não disponível neste evento | OK"_s});
    ctrl.ddModalidade()->setIndex(0);

    // No weigh-in before the enrolment.
    EXPECT_EQ(dialogsAfter([&] { ctrl.buttonPesoOK()->click(); }),
              QStringList {kTitle + u" | Filiado não inscrito nesta modalidade do evento | OK"_s});
    ASSERT_NE(ctrl.atleta(), nullptr);

    EXPECT_EQ(dialogsAfter([&] { ctrl.buttonInscreverFiliado()->click(); }),
              QStringList {kTitle + u" | Filiado inscrito no evento. | Ok"_s});
    EXPECT_EQ(dialogsAfter([&] { ctrl.buttonInscreverFiliado()->click(); }),
              QStringList {kTitle + u" | Inscrição do filiado atualizada. | Ok"_s});
    ASSERT_NE(ctrl.atleta(), nullptr) << "an enrolment keeps the athlete";

    ctrl.ddPeso()->setIndex(1);
    ctrl.peso()->setText(u"58"_s);
    EXPECT_EQ(dialogsAfter([&] { ctrl.buttonPesoOK()->click(); }),
              QStringList {kTitle + u" | Pesagem registrada: acima 58 kg | Ok"_s});
    EXPECT_EQ(ctrl.atleta(), nullptr);
    // The desk shows what it holds: his card goes with him.
    EXPECT_EQ(ctrl.nomeUsuario()->text(), u""_s);
    EXPECT_EQ(ctrl.academia()->text(), u""_s);
    EXPECT_FALSE(ctrl.fotoAtleta()->hasImage());
    ctrl.buttonClassificacao()->click();
    EXPECT_EQ(
        openDialogTexts(),
        QStringList {kTitle + u" | É necessário selecionar um filiado para classifica-lo | OK"_s});
    closeDialogs();

    loadAthlete(u"ZQ1007"_s);
    ctrl.ddClassificacao()->setIndex(0);
    EXPECT_EQ(dialogsAfter([&] { ctrl.buttonClassificacao()->click(); }),
              QStringList {kTitle + u" | Classificação registrada. | Ok"_s});
    EXPECT_EQ(ctrl.atleta(), nullptr);

    // The athlete, logged in himself, finds the classification in this year's events.
    login(u"ZQ1007"_s);
    PanelListaAlunoEventoCtrl history;
    panels.setPanel(PanelType::PanelSubMenuAtleta, history.panel());
    panels.ShowPanel(PanelType::PanelSubMenuAtleta);
    exchange([&] { history.buttonRanking()->click(); });
    QStringList descriptions;
    QString classification;
    for (QObject *o : history.buttonContainer()->rows()) {
        auto *row = qobject_cast<PrefData *>(o);
        descriptions << row->textDescricao()->text();
        if (row->textDescricao()->text() == u"Seletiva Estadual"_s) {
            classification = row->textClassificacao()->text();
            EXPECT_EQ(row->textData()->text(), u"10/07/"_s + year);
        }
    }
    EXPECT_EQ(descriptions,
              (QStringList {u"Copa Estadual de Kyorugui"_s, u"Open de Poomsae"_s,
                            u"Seletiva Estadual"_s}));
    EXPECT_EQ(classification, u"Ouro"_s);
}

TEST_F(RefereeDesk, AnUnknownAthleteIsRefusedAndThePanelKeepsTheLastOne)
{
    login(u"ZQ1016"_s);
    openDesk();
    loadAthlete(u"ZQ1003"_s);
    ASSERT_NE(ctrl.atleta(), nullptr);
    EXPECT_EQ(dialogsAfter([&] {
                  ctrl.idAtleta()->setText(u"ZQ9999"_s);
                  ctrl.buttonLocalizar()->click();
              }),
              QStringList {u"DorvelSystem | Não foi possivel localizar Atletas nesta academia,\n"
                           "Nenhum atleta encontrado. | Ok"_s});
    EXPECT_EQ(ctrl.atleta()->regZENTA, u"ZQ1003"_s);
    EXPECT_EQ(ctrl.nomeUsuario()->text(), u"Carla Mendes Rocha"_s);
}

TEST_F(RefereeDesk, AnAthleteWhoIsNoRefereeGetsTheServersRefusals)
{
    login(u"ZQ1007"_s);
    openDesk();
    EXPECT_EQ(openDialogTexts(),
              QStringList {kTitle + u" | Apenas árbitros podem registrar dados de eventos | OK"_s});
    closeDialogs();
    EXPECT_TRUE(ctrl.ddEvento()->options().isEmpty());
    EXPECT_EQ(dialogsAfter([&] { loadAthlete(u"ZQ1003"_s); }),
              QStringList {u"DorvelSystem | Não foi possivel localizar Atletas nesta academia,\n"
                           "Apenas árbitros podem consultar atletas de outras academias. | Ok"_s});
    EXPECT_EQ(ctrl.atleta(), nullptr);
}

class History : public RealServer
{
protected:
    void SetUp() override
    {
        RealServer::SetUp();
        panels.setPanel(PanelType::PanelSubMenuAtleta, ctrl.panel());
        env.loop.advanceFrames(1);
    }
    QStringList rows() const
    {
        QStringList out;
        for (QObject *o : ctrl.buttonContainer()->rows()) {
            auto *r = qobject_cast<PrefData *>(o);
            out.append(r->textData()->text() + u" | "_s + r->textDescricao()->text() + u" | "_s
                       + r->textClassificacao()->text() + u" | "_s + r->textRanking()->text());
        }
        return out;
    }
    PanelListaAlunoEventoCtrl ctrl;
};

TEST_F(History, AnAthleteListsHisEventsAndExamsOfAYear)
{
    login(u"ZQ1003"_s);
    panels.ShowPanel(PanelType::PanelSubMenuAtleta);
    const int year = QDate::currentDate().year();
    EXPECT_EQ(ctrl.ifRegZENTA()->text(), u"ZQ1003"_s);
    EXPECT_EQ(ctrl.ifNomeAtleta()->text(), u"Carla Mendes Rocha"_s);
    EXPECT_EQ(ctrl.ifAnoSelecao()->text(), QString::number(year));

    // Both demo years, each with its two events and one exam.
    const QString place = u"(Ouro|Prata|Bronze|Participação)"_s;
    for (int y : {year, year - 1}) {
        SCOPED_TRACE(y);
        ctrl.ifAnoSelecao()->setText(QString::number(y));
        exchange([&] { ctrl.buttonRanking()->click(); });
        const QStringList events = rows();
        ASSERT_EQ(events.size(), 2) << events.join(u'\n').toStdString();
        EXPECT_TRUE(
            QRegularExpression(
                u"^15/03/%1 \\| Copa Estadual de Kyorugui \\| %2 \\| \\dº no ranking$"_s.arg(y).arg(
                    place))
                .match(events.at(0))
                .hasMatch())
            << events.at(0).toStdString();
        EXPECT_TRUE(
            QRegularExpression(
                u"^20/05/%1 \\| Open de Poomsae \\| %2 \\| \\dº no ranking$"_s.arg(y).arg(place))
                .match(events.at(1))
                .hasMatch())
            << events.at(1).toStdString();

        exchange([&] { ctrl.buttonGraduacao()->click(); });
        const QStringList exams = rows();
        ASSERT_EQ(exams.size(), 1);
        EXPECT_TRUE(QRegularExpression(
                        u"^03/06/%1 \\| Exame de graduação \\| Aprovado \\| Nota \\d$"_s.arg(y))
                        .match(exams.at(0))
                        .hasMatch())
            << exams.at(0).toStdString();
    }
    EXPECT_TRUE(openDialogTexts().isEmpty());

    // A year without rows says so and empties the list; a bad year is refused and keeps it.
    ctrl.ifAnoSelecao()->setText(QString::number(year - 5));
    exchange([&] { ctrl.buttonGraduacao()->click(); });
    EXPECT_EQ(openDialogTexts(),
              QStringList {kTitle + u" | Nenhuma graduação em %1. | Ok"_s.arg(year - 5)});
    closeDialogs();
    EXPECT_TRUE(rows().isEmpty());
    ctrl.ifAnoSelecao()->setText(QString::number(year));
    exchange([&] { ctrl.buttonRanking()->click(); });
    ctrl.ifAnoSelecao()->setText(u"26"_s);
    EXPECT_EQ(dialogsAfter([&] { ctrl.buttonRanking()->click(); }),
              QStringList {kTitle + u" | Ano inválido: informe o ano com quatro dígitos | OK"_s});
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(History, AnotherAthletesHistoryIsRefused)
{
    login(u"ZQ1003"_s);
    DorvelController::userInfo->id = u"5"_s;
    panels.ShowPanel(PanelType::PanelSubMenuAtleta);
    EXPECT_EQ(dialogsAfter([&] { ctrl.buttonRanking()->click(); }),
              QStringList {kTitle + u" | Sem acesso ao histórico deste filiado | OK"_s});
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
