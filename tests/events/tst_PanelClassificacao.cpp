// SPDX-License-Identifier: MIT
// The desk's requests and reply handling, exactly, against a scripted server.
#include "DebugLog.h"
#include "DeskDialogs.h"
#include "PanelClassificacaoCtrl.h"
#include "PanelFixture.h"
#include "PanelLoadingController.h"
#include "PanelProbes.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

const QString kTitle = u"DORVEL System"_s;

QByteArray athleteReply(const QString &json)
{
    return (u"STATUS=SUCCESS&FILIADO="_s + json).toUtf8();
}

class PanelClassificacao : public PanelFixture
{
protected:
    PanelClassificacao()
    {
        DebugLog::install();
        DebugLog::clearCaptured();
        DorvelController::userInfo->id = u"4"_s; // the referee
        ctrl.today = [] { return QDate(2026, 6, 15); };
        install(PanelType::PanelClassificacao, &ctrl);
    }
    // Replies handled so far: each handler logs one "Response: " line.
    static int handled()
    {
        int n = 0;
        for (const QString &line : DebugLog::capturedLines())
            n += line.contains(u"Response: "_s) ? 1 : 0;
        return n;
    }
    // Sends with `send`, the reply `reply` queued, and waits until the reply is handled; the
    // request as the server got it.
    QByteArray exchange(const QByteArray &reply, const std::function<void()> &send)
    {
        const int before = handled();
        const int requests = server.requestCount();
        server.enqueue(Reply::ok(reply));
        send();
        QByteArray target = waitForRequest(requests + 1);
        EXPECT_TRUE(AppTestEnv::waitUntil([&] { return handled() > before; }));
        return target;
    }
    // Shows the desk with this event list reply.
    QByteArray open(const QByteArray &eventReply)
    {
        return exchange(eventReply, [&] { panels.ShowPanel(PanelType::PanelClassificacao); });
    }
    QByteArray load(const QString &json)
    {
        return exchange(athleteReply(json), [&] {
            ctrl.idAtleta()->setText(u"ZQ1007"_s);
            ctrl.buttonLocalizar()->click();
        });
    }
    QByteArray press(Button *button, const QByteArray &reply)
    {
        return exchange(reply, [button] { button->click(); });
    }

    PanelClassificacaoCtrl ctrl;
};

const QString kAthlete
    = uR"({"id":"7","regZENTA":"ZQ1007","dtNascto":"15/06/2008","anuidade":"ANU2025","nomeCompleto":"Gabriela Teixeira","academia":"Academia Tigre Dourado","peso":"59","sexo":"1","senha":"segredo-do-registro"})"_s;

TEST_F(PanelClassificacao, TheFirstShowingFillsTheListsAndAsksForTheEventsOnce)
{
    EXPECT_EQ(server.requestCount(), 0) << "nothing is asked before the desk is shown";
    open("STATUS=SUCCESS&LISTA_EVENTO=3-Seletiva Estadual*5-Campeonato Regional*");
    EXPECT_EQ(server.requests().at(0).target,
              "/WebKeltService/ServLet?ACTION=GET_LISTA_EVENTOS_DATA&SESSION_ID=%23sess%231"
              "&FIELD_LIST=ACTION*SESSION_ID*");
    EXPECT_EQ(ctrl.ddEvento()->options(),
              (QStringList {u"3-Seletiva Estadual"_s, u"5-Campeonato Regional"_s, u""_s}));
    EXPECT_EQ(ctrl.ddListaCategoria()->options().size(), 12);
    EXPECT_EQ(ctrl.ddListaCategoria()->options().at(4), u"Sub21"_s);
    EXPECT_EQ(ctrl.ddPeso()->options(), (QStringList {u"até"_s, u"acima"_s}));
    EXPECT_TRUE(openDialogTexts().isEmpty());

    // Shown again: the selection stays and the next request is the athlete's, not the list.
    ctrl.ddEvento()->setIndex(1);
    panels.ShowPanel(PanelType::PanelAtleta);
    panels.ShowPanel(PanelType::PanelClassificacao);
    EXPECT_TRUE(load(kAthlete).contains("ACTION=ACADEMIA_ATLETA&"));
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(ctrl.ddEvento()->index(), 1);
}

TEST_F(PanelClassificacao, ARefusedEventListIsAskedForAgainWhenTheDeskIsShownAgain)
{
    open("STATUS=FAIL&MSG_ERROR=Sem eventos agora");
    closeDialogs();
    EXPECT_TRUE(ctrl.ddEvento()->options().isEmpty());
    panels.ShowPanel(PanelType::PanelAtleta);
    exchange("STATUS=SUCCESS&LISTA_EVENTO=3-Seletiva Estadual*",
             [&] { panels.ShowPanel(PanelType::PanelClassificacao); });
    EXPECT_TRUE(server.requests().at(1).target.contains("ACTION=GET_LISTA_EVENTOS_DATA"));
    EXPECT_EQ(ctrl.ddEvento()->options(), (QStringList {u"3-Seletiva Estadual"_s, u""_s}));

    // Once loaded, it stays as it is.
    panels.ShowPanel(PanelType::PanelAtleta);
    panels.ShowPanel(PanelType::PanelClassificacao);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(PanelClassificacao, EventListRepliesShowTheServersWords)
{
    const struct
    {
        QByteArray reply;
        QStringList options;
        QStringList dialogs;
    } cases[] = {
        {"STATUS=SUCCESS&MSG_USER=Nenhum evento cadastrado.&LISTA_EVENTO=",
         {u""_s},
         {kTitle + u" | Nenhum evento cadastrado. | Ok"_s}},
        {"STATUS=FAIL&MSG_ERROR=Apenas árbitros&ERROR=x",
         {},
         {kTitle + u" | Apenas árbitros | OK"_s}},
        {"", {}, {kTitle + u" |  | OK"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        exchange(c.reply, [&] { ctrl.getListaEventos(); });
        EXPECT_EQ(ctrl.ddEvento()->options(), c.options);
        EXPECT_EQ(openDialogTexts(), c.dialogs);
        closeDialogs();
    }
}

TEST_F(PanelClassificacao, LoadingAnAthleteFillsThePanelFromHisRecord)
{
    open("STATUS=SUCCESS&LISTA_EVENTO=3-Seletiva*");
    ctrl.peso()->setText(u"70"_s);
    ctrl.ddListaCategoria()->setIndex(11);

    UserInfo withPhoto = *UserInfo::UserInfoFromJSON(kAthlete);
    withPhoto.setPhotoBytes(jpegOf({12, 16}, Qt::blue));

    // The identifier is the typed text up to its own first "-".
    EXPECT_EQ(
        exchange(athleteReply(withPhoto.ToJSON()),
                 [&] {
                     ctrl.idAtleta()->setText(u"ZQ1007-x y"_s);
                     ctrl.buttonLocalizar()->click();
                 }),
        "/WebKeltService/ServLet?ACTION=ACADEMIA_ATLETA&USER_ID=%23sess%231&TIPO=ATUAL_REG_ZENTA"
        "&ESTADO=0&ACADEMIA_ID=0&ATLETA_ID=ZQ1007");
    ASSERT_NE(ctrl.atleta(), nullptr);
    EXPECT_EQ(ctrl.atleta()->id, u"7"_s);
    EXPECT_EQ(ctrl.nomeUsuario()->text(), u"Gabriela Teixeira"_s);
    EXPECT_EQ(ctrl.academia()->text(), u"Academia Tigre Dourado"_s);
    // The annuity as a person reads it, judged on the desk's day (2026).
    EXPECT_EQ(ctrl.anuidade()->text(), u"2025 (vencida)"_s);
    EXPECT_EQ(ctrl.dtNascto()->text(), u"15/06/2008"_s);
    EXPECT_EQ(ctrl.ddListaCategoria()->currentText(), u"Adulto"_s);
    EXPECT_EQ(ctrl.peso()->text(), u"59"_s);
    EXPECT_EQ(ctrl.ddSexo()->index(), 1);
    EXPECT_EQ(ctrl.fotoAtleta()->imageSize(), QSize(12, 16));
    EXPECT_TRUE(openDialogTexts().isEmpty());
    const QString log = DebugLog::capturedLines().join(u'\n');
    // Personal data stays out of the log at the default level.
    EXPECT_FALSE(log.contains(u"Gabriela Teixeira"_s));
    EXPECT_FALSE(log.contains(u"segredo-do-registro"_s))
        << "the athlete's password reached the log";

    // The next athlete lacks weight, a number for sex, a photo and a birthday eighteen years
    // ago: those keep what the previous one left.
    ctrl.ddListaCategoria()->setIndex(4);
    load(uR"({"id":"9","nomeCompleto":"Isabela","dtNascto":"16/06/2008","peso":"","sexo":"F"})"_s);
    EXPECT_EQ(ctrl.atleta()->id, u"9"_s);
    EXPECT_EQ(ctrl.nomeUsuario()->text(), u"Isabela"_s);
    EXPECT_EQ(ctrl.academia()->text(), u""_s);
    EXPECT_EQ(ctrl.ddListaCategoria()->currentText(), u"Juvenil"_s);
    EXPECT_EQ(ctrl.peso()->text(), u"59"_s);
    EXPECT_EQ(ctrl.ddSexo()->index(), 1);
    EXPECT_EQ(ctrl.fotoAtleta()->imageSize(), QSize(12, 16));

    ctrl.ddListaCategoria()->setIndex(4);
    load(uR"({"id":"10","nomeCompleto":"Veterano","dtNascto":"01/01/1961","sexo":"0"})"_s);
    EXPECT_EQ(ctrl.ddListaCategoria()->currentText(), u"Sub21"_s);
    EXPECT_EQ(ctrl.ddSexo()->index(), 0);
}

TEST_F(PanelClassificacao, AFailedLoadKeepsThePanelAndTheLoadedAthlete)
{
    open("STATUS=SUCCESS&LISTA_EVENTO=3-Seletiva*");
    load(kAthlete);
    ASSERT_NE(ctrl.atleta(), nullptr);

    const struct
    {
        QByteArray reply;
        QString dialog;
    } cases[] = {
        {"STATUS=FAIL&ERROR=Nenhum atleta encontrado",
         u"DorvelSystem | Não foi possivel localizar Atletas nesta academia,\nNenhum atleta encontrado. | Ok"_s},
        {"", u"DorvelSystem | Não foi possivel localizar Atletas nesta academia,\n. | Ok"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        press(ctrl.buttonLocalizar(), c.reply);
        EXPECT_EQ(openDialogTexts(), QStringList {c.dialog});
        EXPECT_EQ(ctrl.atleta()->id, u"7"_s);
        EXPECT_EQ(ctrl.nomeUsuario()->text(), u"Gabriela Teixeira"_s);
        closeDialogs();
    }
}

TEST_F(PanelClassificacao, TheThreeActionsSendTheirKeysInOrder)
{
    open("STATUS=SUCCESS&LISTA_EVENTO=3-Seletiva Estadual (10/07/2026)*5-Campeonato*");
    load(kAthlete);
    ctrl.ddEvento()->setIndex(0);
    ctrl.ddModalidade()->setIndex(1);
    ctrl.ddClassificacao()->setIndex(2);
    ctrl.ddPeso()->setIndex(1);
    ctrl.peso()->setText(u"80"_s);
    const QByteArray head = "/WebKeltService/ServLet?ACTION=";
    const QByteArray common
        = "&SESSION_ID=%23sess%231&EST_ID=0&EVENTO_ID=3&ATLETA_ID=7&ARBITRO_ID=4";
    const QByteArray fields
        = "&FIELD_LIST=ACTION*SESSION_ID*EST_ID*EVENTO_ID*ATLETA_ID*ARBITRO_ID*";

    EXPECT_EQ(press(ctrl.buttonInscreverFiliado(), "STATUS=SUCCESS"),
              head + "SET_INSCREVER_FILIADO_EVENTO" + common
                  + "&CATEGORIA=Adulto&TIPO_ID=2&PESO=acima%2080%20kg" + fields
                  + "CATEGORIA*TIPO_ID*PESO*");
    EXPECT_EQ(press(ctrl.buttonPesoOK(), "STATUS=SUCCESS"),
              head + "SET_PESO_FILIADO_EVENTO" + common + "&TIPO_ID=2&PESO=acima%2080%20kg" + fields
                  + "TIPO_ID*PESO*");
    load(kAthlete);
    ctrl.ddPeso()->setIndex(0);
    ctrl.peso()->setText(u"58"_s);
    EXPECT_EQ(press(ctrl.buttonClassificacao(), "STATUS=SUCCESS"),
              head + "SET_CLASSIFICACAO_FILIADO_EVENTO" + common + "&CLASSIFICACAO=Bronze&TIPO_ID=2"
                  + fields + "CLASSIFICACAO*TIPO_ID*");
    EXPECT_EQ(ctrl.weightText(), u"até 58 kg"_s);
    EXPECT_TRUE(openDialogTexts().isEmpty()) << "no MSG_USER, no dialog";

    // The empty option after the last "*" is a choice too: it sends an empty event.
    load(kAthlete);
    ctrl.ddEvento()->setIndex(2);
    const QByteArray sent = press(ctrl.buttonPesoOK(), "STATUS=SUCCESS");
    EXPECT_TRUE(sent.contains("&EST_ID=0&EVENTO_ID=&ATLETA_ID=7&")) << sent.constData();
}

TEST_F(PanelClassificacao, WeighInAndClassificationUseTheAthleteUpEnrolmentKeepsHim)
{
    open("STATUS=SUCCESS&LISTA_EVENTO=3-Seletiva*");
    const QString weigh = kTitle + u" | É necessário selecionar um filiado para pesa-lo | OK"_s;
    const QString classify
        = kTitle + u" | É necessário selecionar um filiado para classifica-lo | OK"_s;
    const QString enrol = kTitle + u" | É necessário selecionar um filiado para inscrevê-lo | OK"_s;

    // Nothing loaded yet: each button says so and sends nothing.
    ctrl.buttonPesoOK()->click();
    ctrl.buttonClassificacao()->click();
    ctrl.buttonInscreverFiliado()->click();
    EXPECT_EQ(openDialogTexts(), (QStringList {weigh, classify, enrol}));
    closeDialogs();
    EXPECT_EQ(server.requestCount(), 1);

    load(kAthlete);
    press(ctrl.buttonInscreverFiliado(), "STATUS=SUCCESS&MSG_USER=Filiado inscrito no evento.");
    press(ctrl.buttonInscreverFiliado(), "STATUS=FAIL&MSG_ERROR=Categoria inválida");
    EXPECT_EQ(openDialogTexts(),
              (QStringList {kTitle + u" | Filiado inscrito no evento. | Ok"_s,
                            kTitle + u" | Categoria inválida | OK"_s}));
    closeDialogs();
    ASSERT_NE(ctrl.atleta(), nullptr);

    // A refused weigh-in keeps the athlete; an accepted one uses him up.
    press(ctrl.buttonPesoOK(),
          "STATUS=FAIL&MSG_ERROR=Filiado não inscrito nesta modalidade do evento");
    EXPECT_EQ(openDialogTexts(),
              QStringList {kTitle + u" | Filiado não inscrito nesta modalidade do evento | OK"_s});
    closeDialogs();
    ASSERT_NE(ctrl.atleta(), nullptr);
    press(ctrl.buttonPesoOK(), "STATUS=SUCCESS&MSG_USER=Pesagem registrada: até 59 kg");
    EXPECT_EQ(openDialogTexts(), QStringList {kTitle + u" | Pesagem registrada: até 59 kg | Ok"_s});
    closeDialogs();
    EXPECT_EQ(ctrl.atleta(), nullptr);
    EXPECT_EQ(ctrl.nomeUsuario()->text(), u""_s) << "his card goes with him";
    ctrl.buttonClassificacao()->click();
    EXPECT_EQ(openDialogTexts(), QStringList {classify});
    closeDialogs();

    load(kAthlete);
    press(ctrl.buttonClassificacao(), ""); // no reply text: the failure path, empty message
    EXPECT_EQ(openDialogTexts(), QStringList {kTitle + u" |  | OK"_s});
    closeDialogs();
    ASSERT_NE(ctrl.atleta(), nullptr);
    press(ctrl.buttonClassificacao(), "STATUS=SUCCESS");
    EXPECT_EQ(ctrl.atleta(), nullptr);
    EXPECT_EQ(server.requestCount(), 9);
}

TEST_F(PanelClassificacao, AWeighInOrClassificationThatUsesTheAthleteUpClearsHisCard)
{
    open("STATUS=SUCCESS&LISTA_EVENTO=3-Seletiva*");
    auto record = UserInfo::UserInfoFromJSON(kAthlete);
    ASSERT_TRUE(record);
    record->setPhotoBytes(jpegOf({16, 24}, Qt::blue));

    for (Button *action : {ctrl.buttonPesoOK(), ctrl.buttonClassificacao()}) {
        SCOPED_TRACE(action->objectName().toStdString());
        load(record->ToJSON());
        ASSERT_EQ(ctrl.nomeUsuario()->text(), u"Gabriela Teixeira"_s);
        ASSERT_TRUE(ctrl.fotoAtleta()->hasImage());
        press(action, "STATUS=SUCCESS");
        EXPECT_EQ(ctrl.atleta(), nullptr);
        for (TextLabel *label : {ctrl.nomeUsuario(), ctrl.academia(), ctrl.anuidade()})
            EXPECT_EQ(label->text(), u""_s) << label->objectName().toStdString();
        EXPECT_EQ(ctrl.dtNascto()->text(), u""_s);
        EXPECT_FALSE(ctrl.fotoAtleta()->hasImage());
    }
    EXPECT_TRUE(openDialogTexts().isEmpty());
}

TEST_F(PanelClassificacao, WithoutAnEventListAModalityOrAWeightNothingIsSent)
{
    open("STATUS=FAIL&MSG_ERROR=Sem eventos");
    closeDialogs();
    load(kAthlete);
    ctrl.buttonPesoOK()->click();
    ctrl.buttonInscreverFiliado()->click();
    ctrl.ddEvento()->setOptions({u"3-Seletiva"_s});
    ctrl.ddModalidade()->setOptions({});
    ctrl.buttonClassificacao()->click();
    ctrl.ddModalidade()->setOptions({u"1-Kyorugui"_s});
    ctrl.ddClassificacao()->setOptions({});
    ctrl.buttonClassificacao()->click();
    EXPECT_EQ(openDialogTexts(),
              (QStringList {kTitle + u" | Selecione um evento da lista | OK"_s,
                            kTitle + u" | Selecione um evento da lista | OK"_s,
                            kTitle + u" | Selecione uma modalidade | OK"_s,
                            kTitle + u" | Selecione uma classificação | OK"_s}));
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_NE(ctrl.atleta(), nullptr);
    closeDialogs();

    // Blanks are no weight; the classification does not send one.
    ctrl.ddClassificacao()->setOptions({u"Ouro-1º lugar"_s});
    ctrl.peso()->setText(u"  "_s);
    ctrl.buttonPesoOK()->click();
    ctrl.buttonInscreverFiliado()->click();
    EXPECT_EQ(openDialogTexts(),
              (QStringList {kTitle + u" | Informe o peso do filiado | OK"_s,
                            kTitle + u" | Informe o peso do filiado | OK"_s}));
    closeDialogs();
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_TRUE(
        press(ctrl.buttonClassificacao(), "STATUS=SUCCESS").contains("CLASSIFICACAO=Ouro&"));
}

TEST_F(PanelClassificacao, TheBusyIndicatorCoversTheLoadAndTheWeighInButNotTheEnrolment)
{
    PanelLoadingController loading;
    open("STATUS=SUCCESS&LISTA_EVENTO=3-Seletiva*");
    EXPECT_FALSE(loading.panelLoading()->isActive());
    // The stalled request is sent again once released; the retry gets the refusal.
    server.enqueue(ScriptedHttpReply::stall());
    server.setDefaultReply(Reply::ok("STATUS=FAIL&ERROR=Nenhum atleta encontrado"));
    ctrl.idAtleta()->setText(u"ZQ1007"_s);
    ctrl.buttonLocalizar()->click();
    waitForRequest(2);
    EXPECT_TRUE(loading.panelLoading()->isActive());
    server.releaseStalled();
    ASSERT_TRUE(waitForDialog());
    EXPECT_FALSE(loading.panelLoading()->isActive());
    closeDialogs();

    load(kAthlete);
    server.enqueue(ScriptedHttpReply::stall());
    ctrl.buttonInscreverFiliado()->click();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.stalledCount() == 1; }));
    EXPECT_FALSE(loading.panelLoading()->isActive());
    server.enqueue(ScriptedHttpReply::stall());
    ctrl.buttonPesoOK()->click();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.stalledCount() == 2; }));
    EXPECT_TRUE(loading.panelLoading()->isActive());
    server.releaseStalled();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !loading.panelLoading()->isActive(); }));
}

TEST_F(PanelClassificacao, BackGoesToTheAthletePanel)
{
    panels.ShowPanel(PanelType::PanelClassificacao);
    ctrl.buttonBack()->click();
    EXPECT_EQ(current(), PanelType::PanelAtleta);
}

} // namespace
