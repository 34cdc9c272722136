// SPDX-License-Identifier: MIT
// The academy's panels against a scripted server: the exact requests they send, and what the
// user sees for each kind of reply, refusals, malformed records and no reply at all included.
#include "AcademyFixture.h"
#include "AcademyListPanels.h"
#include "ButtonEventPlace.h"
#include "PanelAcademiaController.h"
#include "PanelAtletaAcademiaController.h"
#include "PanelListaAlunosLocalizarCtrl.h"
#include "PanelProbes.h"

using namespace Qt::StringLiterals;

namespace {

// Clicks through the academy's panels and compares the request that arrives, the dialogs, the
// fields on screen and the records in memory. The panels share one academy and one athlete,
// reached through academy() and athlete(), so what one save or lookup leaves there carries into
// the next step. A reply is queued with answer() before the click that needs it. A click that
// sends is followed by a wait for its request, its dialog, a panel change or the end of the busy
// state. A refusal made by the panel itself is read at once with takeDialogs().
const QByteArray kPath = "/WebKeltService/ServLet";
// Ends in a line break because the server's reason goes below it, closed with a dot: ERROR=Fim da
// lista is expected as this text followed by "Fim da lista.".
const QString kNotFound = u"Não foi possivel localizar Atletas nesta academia,\n"_s;
const QString kNotSaved = u"Não foi possivel gravar as informações no sistema,\n"_s;
// Follows kNotFound or kNotSaved when the request got no answer. The search list has its own
// sentence for that case, spelled out in its test.
const QString kNoReply = u"o servidor não pôde ser alcançado.\nPor favor verifique sua conexão."_s;

// The athlete most tests start from. CPF, birth date and phone carry their punctuation here, while
// the save sends bare digits. The CPF's check digits are right, so a save fails for the field a
// test spoils and not for this one. carencia, ranking and tipoAtleta are not set, so a test that
// needs them fills them itself.
UserInfo sampleAthlete()
{
    UserInfo u;
    u.id = u"7"_s;
    u.regZENTA = u"ZQ1007"_s;
    u.numeroCPF = u"123.456.789-09"_s;
    u.dtNascto = u"08/08/1987"_s;
    u.anuidade = u"ANU2025"_s;
    u.nomeCompleto = u"Bruno Lima"_s;
    u.corFaixa = u"Azul"_s;
    u.grau = u"5"_s;
    u.academia = u"Academia Tigre Dourado"_s;
    u.email = u"bruno@example.org"_s;
    u.foneNumber = u"(11) 98007-1021"_s;
    u.peso = u"70"_s;
    u.sexo = u"0"_s;
    u.senha = u"senha-do-bruno"_s;
    return u;
}

// An accepting reply that carries one athlete: the status, then the whole record as JSON under
// FILIADO.
QString filiado(const UserInfo &u)
{
    return u"STATUS=SUCCESS&FILIADO="_s + u.ToJSON();
}

// The panels are members, so they are built before the constructor body passes their addresses to
// install, and they stay alive for the whole test. The shared athlete is overwritten by value, so
// every test begins with the same Bruno Lima, whatever an earlier one left in memory.
class AcademyReplies : public ScriptedAcademy
{
protected:
    AcademyReplies()
    {
        *DorvelController::userInfo = sampleAthlete();
        install(PanelType::PanelAcademia, &academia);
        install(PanelType::PanelAcademiaAtleta, &records);
        install(PanelType::PanelListaAlunosLocalizar, &search);
    }
    // Every later request finds the port closed: the transport gives up and passes null.
    void serverGone() { server.stopListening(); }
    // Waits for the reply to the request just sent.
    bool settle()
    {
        // Relies on the panel being busy as soon as the click returns; otherwise the wait would
        // end before the reply. The wide limit leaves room for a transport that first has to give
        // up on a closed port.
        return AppTestEnv::waitUntil([&] { return !busy(); }, 30000);
    }

    // After "add": a clean record of this academy's, in memory and on screen.
    void expectCleanNewAthlete()
    {
        // Checks the record first and the fields afterwards. Either could be right alone: cleared
        // fields over an old record would bring the previous athlete back at the next showing.
        const UserInfo &u = athlete();
        EXPECT_EQ(u.id, u"0"_s);
        EXPECT_EQ(u.regZENTA, u"0"_s);
        EXPECT_EQ(u.grau, u"10"_s);
        EXPECT_EQ(u.corFaixa, u"Branca"_s);
        EXPECT_EQ(u.academia, u"Academia Tigre Dourado"_s);
        // Pointers to members let one loop cover the plain text members, including ranking,
        // inscricao and tipoAtleta, which have no field among those checked below.
        for (QString UserInfo::*m :
             {&UserInfo::numeroCPF, &UserInfo::dtNascto, &UserInfo::anuidade,
              &UserInfo::nomeCompleto, &UserInfo::carencia, &UserInfo::email, &UserInfo::foneNumber,
              &UserInfo::peso, &UserInfo::senha, &UserInfo::ranking, &UserInfo::inscricao,
              &UserInfo::tipoAtleta})
            EXPECT_EQ(u.*m, u""_s);
        // The record holds no photo at all, while the screen shows the default picture. The
        // default must not end up in the record as if it were the athlete's own.
        EXPECT_TRUE(u.photo.isEmpty());
        EXPECT_EQ(records.ifRegZenta()->text(), u"0"_s);
        // The screen shows a translated grade: "10" in the record reads "10 Gub" here, as "21"
        // reads "1 Pon" in the lookup test.
        EXPECT_EQ(records.ifGrau()->text(), u"10 Gub"_s);
        EXPECT_EQ(records.ifFaixa()->text(), u"Branca"_s);
        EXPECT_EQ(records.ifAcademia()->text(), u"Academia Tigre Dourado"_s);
        // These fields share one expectation, so the object name is printed to tell which of them
        // kept an old value.
        for (InputField *f : {records.ifCpfNumero(), records.ifDTNascto(), records.ifNome(),
                              records.ifAnuidade(), records.ifCarencia(), records.ifEMail(),
                              records.ifCelPhone(), records.ifPeso(), records.ifSenha()})
            EXPECT_EQ(f->text(), u""_s) << f->objectName().toStdString();
        // A new athlete may be given a first password, so the field has to accept typing.
        EXPECT_TRUE(records.ifSenha()->isInteractable());
        EXPECT_EQ(records.fotoAtleta()->image(), records.defaultPhoto());
    }
    // What a new athlete's save needs, typed in.
    void typeNewAthlete(const QString &name, const QString &email)
    {
        // Number, date and phone are typed as bare digits. The CPF has correct check digits, the
        // phone has eleven digits and the weight is above the minimum of 10, so the save gets past
        // the panel's own checks. The password is left alone on purpose: one test expects it to go
        // out empty, another types it afterwards.
        records.ifCpfNumero()->setText(u"52998224725"_s);
        records.ifDTNascto()->setText(u"01021990"_s);
        records.ifNome()->setText(name);
        records.ifEMail()->setText(email);
        records.ifCelPhone()->setText(u"11912345678"_s);
        records.ifPeso()->setText(u"40"_s);
    }

    PanelAcademiaController academia;
    PanelAtletaAcademiaController records;
    PanelListaAlunosLocalizarCtrl search;
};

// ---- Academy panel ----

TEST_F(AcademyReplies, TheAcademySaveChecksInOrderTrimsAndSendsWhatCameAtLogin)
{
    panels.ShowPanel(PanelType::PanelAcademia);
    EXPECT_EQ(maskText(academia.ifCelPhone()), u"(11)3333-1001"_s);
    // A copy and not a reference, so that the comparison after the refused save can notice a
    // change in the shared record.
    const AcademiaInfo before = academy();
    // All four required fields are blank together, yet one message is expected: the check stops at
    // the CPF, the first in order. Two spaces count as empty.
    for (InputField *f : {academia.ifCpfCnpjNumero(), academia.ifNomeFantasia(), academia.ifEMail(),
                          academia.ifCelPhone()})
        f->setText(u"  "_s);
    academia.buttonSalvarAcademia()->click();
    EXPECT_EQ(takeDialogs(), QStringList {u"O CPF é obrigatório para salvar seu registro.."_s});
    EXPECT_EQ(academy(), before);

    const struct
    {
        InputField *field;
        QString message;
    } cases[] = {
        {academia.ifNomeFantasia(), u"O Nome é obrigatório para salvar seu registro.."_s},
        {academia.ifEMail(), u"O E-Mail é obrigatório para salvar seu registro.."_s},
        {academia.ifCelPhone(), u"O Número do Celular é obrigatório para salvar seu registro.."_s},
    };
    for (const auto &c : cases) {
        // Showing the panel again refills its fields from the record, so only the field of this
        // round is empty and its own message must appear.
        panels.ShowPanel(PanelType::PanelAcademia);
        c.field->setText(QString());
        academia.buttonSalvarAcademia()->click();
        EXPECT_EQ(takeDialogs(), QStringList {c.message});
    }
    // The four refusals above were decided in the panel, without asking the server.
    EXPECT_EQ(server.requestCount(), 0);

    panels.ShowPanel(PanelType::PanelAcademia);
    // Blanks around the number are dropped before it is checked, sent and stored. The double space
    // inside the name below is kept and goes out as %20%20.
    academia.ifCpfCnpjNumero()->setText(u"  11.222.333/0001-81 "_s);
    academia.ifNomeFantasia()->setText(u"Tigre  Dourado"_s);
    // Shown, never read back.
    academia.ifWebSite()->setText(u"outro.example"_s);
    // The request must still carry -23.5505, the latitude from the record, and the web site
    // tigre.example in the same way.
    academia.ifLatidute()->setText(u"0"_s);
    answer(u"STATUS=SUCCESS"_s);
    academia.buttonSalvarAcademia()->click();
    EXPECT_TRUE(busy());
    // The whole request is compared, so order and encoding count too. The session identifier
    // #sess#1 goes out as %23sess%231, because a bare # would end the query. The phone shown as
    // (11)3333-1001 is sent as 1133331001.
    EXPECT_EQ(waitForRequest(),
              kPath
                  + "?ACTION=ACADEMIA_UPDATE&USER_ID=%23sess%231"
                    "&NOME_FANTASIA=Tigre%20%20Dourado&ACADEMIA_ID=3"
                    "&CPF_NUMERO=11.222.333%2F0001-81"
                    "&E_MAIL=contato%40tigre.example&N_CELULAR=1133331001"
                    "&WEB_SITE=tigre.example&LATITUDE=-23.5505&LONGITUDE=-46.6333");
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    EXPECT_FALSE(busy());
    // The record now holds the trimmed number, the same text that was sent.
    EXPECT_EQ(academy().cpfCnpjNumero, u"11.222.333/0001-81"_s);

    answer(u"STATUS=FAIL&ERROR=CPF ou CNPJ já cadastrado para outra academia"_s);
    academia.buttonSalvarAcademia()->click();
    EXPECT_EQ(awaitDialogs(),
              QStringList {kNotSaved + u"CPF ou CNPJ já cadastrado para outra academia."_s});

    serverGone();
    // The fields still hold valid values from the save before, so this click passes the checks and
    // reaches the transport.
    academia.buttonSalvarAcademia()->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(awaitDialogs(), QStringList {kNotSaved + kNoReply});
}

TEST_F(AcademyReplies, TheAcademySaveRefusesACpfOrCnpjWhoseCheckDigitsFail)
{
    const QString refusal
        = u"O CPF é obrigatório para salvar seu registro e deve ser um CPF ou CNPJ válido.."_s;
    const AcademiaInfo before = academy();
    // The first three have a wrong check digit: 12.345.678/0001 calls for 95 and 123.456.789 for
    // 09. The two made of one repeated digit satisfy the arithmetic and need a rule of their own.
    // Then come ten digits, twelve digits, and a letter in the last place; a CPF has 11 digits and
    // a CNPJ 14.
    for (const QString &number :
         {u"12.345.678/0001-96"_s, u"12345678000185"_s, u"123.456.789-10"_s, u"11111111111"_s,
          u"00.000.000/0000-00"_s, u"1234567890"_s, u"123456789012"_s, u"12.345.678/0001-9x"_s}) {
        SCOPED_TRACE(number.toStdString());
        panels.ShowPanel(PanelType::PanelAcademia);
        academia.ifCpfCnpjNumero()->setText(number);
        academia.buttonSalvarAcademia()->click();
        EXPECT_EQ(takeDialogs(), QStringList {refusal});
        // The refused number must not reach the record, or the next showing would present it as
        // the academy's own.
        EXPECT_EQ(academy(), before);
    }
    EXPECT_EQ(server.requestCount(), 0);

    // Either kind, written or as bare digits, passes.
    int sent = 0;
    // The number goes out as typed, dots and dash included. The CNPJ is given without punctuation
    // because its slash would be sent as %2F and the plain comparison below would miss it.
    for (const QString &number : {u"529.982.247-25"_s, u"11222333000181"_s}) {
        SCOPED_TRACE(number.toStdString());
        academia.ifCpfCnpjNumero()->setText(number);
        answer(u"STATUS=SUCCESS"_s);
        academia.buttonSalvarAcademia()->click();
        EXPECT_TRUE(
            waitForRequest(++sent).contains(QByteArray("&CPF_NUMERO=" + number.toUtf8() + "&")));
        EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    }
}

TEST_F(AcademyReplies, TheAthletesButtonOpensTheRecordsAtTheFirstOrStaysWithTheReason)
{
    panels.ShowPanel(PanelType::PanelAcademia);
    answer(u"STATUS=FAIL&ERROR=Academia sem atletas"_s);
    academia.buttonAlunos()->click();
    // Asking for the first athlete sends ATLETA_ID=0, although athlete 7 is in memory: the place
    // in the list does not depend on who was shown last.
    EXPECT_EQ(waitForRequest(),
              kPath
                  + "?ACTION=ACADEMIA_ATLETA&USER_ID=%23sess%231&TIPO=PRIMEIRO"
                    "&ESTADO=1&ACADEMIA_ID=3&ATLETA_ID=0");
    EXPECT_EQ(awaitDialogs(), QStringList {kNotFound + u"Academia sem atletas."_s});
    // The panel changes only once an athlete has arrived, so a refusal leaves the user where the
    // button was pressed.
    EXPECT_EQ(current(), PanelType::PanelAcademia);
    EXPECT_EQ(athlete(), sampleAthlete());

    UserInfo first = sampleAthlete();
    first.id = u"1"_s;
    first.nomeCompleto = u"Ana Souza"_s;
    answer(filiado(first));
    academia.buttonAlunos()->click();
    // Waits for the panel itself, since a success opens no dialog to wait for.
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return current() == PanelType::PanelAcademiaAtleta; }));
    EXPECT_EQ(records.ifNome()->text(), u"Ana Souza"_s);
    EXPECT_FALSE(busy());
}

// ---- Athlete records ----

TEST_F(AcademyReplies, EachMovementSendsTheCurrentIdentifierAndARefusalKeepsTheAthlete)
{
    panels.ShowPanel(PanelType::PanelAcademiaAtleta);
    const struct
    {
        Button *button;
        QByteArray movement;
    } cases[] = {
        {records.buttonPrimeiroAtleta(), "PRIMEIRO"},
        {records.buttonAnteriorAtleta(), "ANTERIOR"},
        {records.buttonProximoAtleta(), "PROXIMO"},
        {records.buttonUltimoAtleta(), "ULTIMO"},
    };
    int sent = 0;
    for (const auto &c : cases) {
        answer(u"STATUS=FAIL&ERROR=Fim da lista"_s);
        c.button->click();
        // Requests are counted from 1, so each round looks at its own. ATLETA_ID stays 7 in all
        // four because a refusal does not move the current athlete.
        EXPECT_EQ(waitForRequest(++sent),
                  kPath + "?ACTION=ACADEMIA_ATLETA&USER_ID=%23sess%231&TIPO=" + c.movement
                      + "&ESTADO=1&ACADEMIA_ID=3&ATLETA_ID=7");
        EXPECT_EQ(awaitDialogs(), QStringList {kNotFound + u"Fim da lista."_s});
        EXPECT_EQ(athlete(), sampleAthlete());
    }

    // A success whose record does not read is no reason to lose the academy's place.
    answer(u"STATUS=SUCCESS&FILIADO={\"id\":"_s);
    records.buttonProximoAtleta()->click();
    // The JSON breaks off after "id":, so there is no athlete, and no ERROR text either. What
    // remains is the fixed sentence with the closing dot alone.
    EXPECT_EQ(awaitDialogs(), QStringList {kNotFound + u"."_s});
    EXPECT_EQ(athlete(), sampleAthlete());

    serverGone();
    records.buttonProximoAtleta()->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(awaitDialogs(), QStringList {kNotFound + kNoReply});
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1007"_s);
}

TEST_F(AcademyReplies, TheLookupsSendWhatWasTypedAndShowTheAthleteInPlace)
{
    panels.ShowPanel(PanelType::PanelAcademiaAtleta);
    // Kept to show that a lookup made from the records panel fills the panel already open and does
    // not stack it a second time.
    const int stacked = int(panels.stackOfPanels.size());
    UserInfo her = sampleAthlete();
    her.id = u"9"_s;
    her.sexo = u"1"_s;
    her.grau = u"21"_s;
    her.anuidade = u"Permanente"_s;
    her.nomeCompleto = u"Bia Lima"_s;
    answer(filiado(her));
    // The leading blank is deliberate: a lookup sends the text untrimmed, as %20ZQ1009, unlike the
    // saves, which trim.
    records.ifRegZenta()->setText(u" ZQ1009"_s);
    records.buttonLocalizaAtletaRegZenta()->click();
    EXPECT_EQ(waitForRequest(),
              kPath
                  + "?ACTION=RECUPERA_ATLETA_ZENTA&USER_ID=%23sess%231"
                    "&ACADEMIA_ID=3&REG_ZENTA=%20ZQ1009");
    ASSERT_TRUE(settle());
    // Male to female: the toggles follow; graduation and annuity as the athlete panel shows them.
    EXPECT_FALSE(records.tgMasc()->isOn());
    // Both toggles are checked because they have to change together: sexo "1" turns this one on
    // and the other off.
    EXPECT_TRUE(records.tgFem()->isOn());
    EXPECT_EQ(records.ifGrau()->text(), u"1 Pon"_s);
    EXPECT_EQ(records.ifAnuidade()->text(), u"Permanente"_s);
    // The record keeps the raw "21"; "1 Pon" is only how the field shows it.
    EXPECT_EQ(athlete().grau, u"21"_s);
    EXPECT_EQ(int(panels.stackOfPanels.size()), stacked);

    answer(u"STATUS=FAIL&ERROR=Nenhum atleta encontrado"_s);
    // The percent sign goes out as itself, encoded as %25. The search list, in contrast, turns it
    // into a dollar sign.
    records.ifNome()->setText(u"Bia %"_s);
    records.buttonLocalizaAtletaNome()->click();
    EXPECT_EQ(waitForRequest(2),
              kPath
                  + "?ACTION=RECUPERA_ATLETA_NOME&USER_ID=%23sess%231"
                    "&ACADEMIA_ID=3&NOME_ATLETA=Bia%20%25");
    EXPECT_EQ(awaitDialogs(), QStringList {kNotFound + u"Nenhum atleta encontrado."_s});
    // Still the athlete of the first lookup, so a later movement starts from 9, although the name
    // field now shows something else.
    EXPECT_EQ(athlete().id, u"9"_s);
    // The name field keeps what was typed for the search.
    EXPECT_EQ(records.ifNome()->text(), u"Bia %"_s);

    // Another athlete's annuity never shows for one without any.
    UserInfo next = her;
    next.id = u"10"_s;
    // ANU with nothing behind it means no annuity to show. The field must be emptied for it, or
    // "Permanente" from the athlete before would stay on screen.
    next.anuidade = u"ANU"_s;
    answer(filiado(next));
    records.buttonProximoAtleta()->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(athlete().id, u"10"_s);
    EXPECT_EQ(records.ifAnuidade()->text(), u""_s);
}

TEST_F(AcademyReplies, ThePhotoIsTheAthletesOwnOrTheDefaultNeverTheOneBefore)
{
    // The size of 30 by 40 is how the test recognises the athlete's own picture.
    athlete().setPhotoBytes(jpegOf({30, 40}, Qt::darkGreen));
    panels.ShowPanel(PanelType::PanelAcademiaAtleta);
    EXPECT_EQ(records.fotoAtleta()->imageSize(), QSize(30, 40));

    // Two ways to have no usable photo: no bytes at all, and bytes that are not an image. Both
    // must end in the default picture.
    for (const QByteArray &photo : {QByteArray(), QByteArray("not a picture")}) {
        UserInfo next = sampleAthlete();
        next.id = u"8"_s;
        next.setPhotoBytes(photo);
        answer(filiado(next));
        records.buttonProximoAtleta()->click();
        ASSERT_TRUE(settle());
        EXPECT_EQ(athlete().id, u"8"_s);
        EXPECT_EQ(records.fotoAtleta()->image(), records.defaultPhoto());
        // Puts a real picture back on screen, so that the next round again has an old photo that
        // could wrongly remain.
        athlete().setPhotoBytes(jpegOf({30, 40}, Qt::darkGreen));
        panels.ShowPanel(PanelType::PanelAcademiaAtleta);
        EXPECT_EQ(records.fotoAtleta()->imageSize(), QSize(30, 40));
    }
}

TEST_F(AcademyReplies, EachMissingFieldStopsTheAthleteSaveWithItsMessage)
{
    panels.ShowPanel(PanelType::PanelAcademiaAtleta);
    // One field is spoiled per case. The weight has three: blank gives the plain message, while 9,
    // below the minimum, and 65.5, not a whole number, give the one that names 10 Kg.
    const struct
    {
        InputField *field;
        QString text;
        QString message;
    } cases[] = {
        {records.ifCpfNumero(), u" "_s, u"O CPF é obrigatório para salvar seu registro.."_s},
        {records.ifDTNascto(), u""_s,
         u"O Data Nascimento é obrigatório para salvar seu registro.."_s},
        {records.ifNome(), u"  "_s, u"O Nome é obrigatório para salvar seu registro.."_s},
        {records.ifEMail(), u""_s, u"O E-Mail é obrigatório para salvar seu registro.."_s},
        {records.ifCelPhone(), u""_s,
         u"O Número do Celular é obrigatório para salvar seu registro.."_s},
        {records.ifPeso(), u" "_s, u"O Peso é obrigatório para salvar seu registro.."_s},
        {records.ifPeso(), u"9"_s,
         u"O Peso é obrigatório para salvar seu registro e deve ser no mínimo 10 Kg.."_s},
        {records.ifPeso(), u"65.5"_s,
         u"O Peso é obrigatório para salvar seu registro e deve ser no mínimo 10 Kg.."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Refills the fields from the record, so the text spoiled in the round before does not
        // stop this save first.
        panels.ShowPanel(PanelType::PanelAcademiaAtleta);
        c.field->setText(c.text);
        records.buttonSalvarAtleta()->click();
        EXPECT_EQ(takeDialogs(), QStringList {c.message});
    }
    EXPECT_EQ(server.requestCount(), 0);
    // The values before the failing check went into the record.
    EXPECT_EQ(athlete().peso, u"65.5"_s);
    // Stored without punctuation: 123.456.789-09 from the sample became 12345678909.
    EXPECT_EQ(athlete().numeroCPF, u"12345678909"_s);
}

TEST_F(AcademyReplies, TheAthleteSaveRefusesAWrongCpfDatePhoneOrAddressAndSendsNothing)
{
    const QString cpf = u"O CPF é obrigatório para salvar seu registro e deve ser válido.."_s;
    const QString date = u"O Data Nascimento é obrigatório para salvar seu registro e deve ser uma "
                         u"data válida (DD/MM/AAAA).."_s;
    const QString email
        = u"O E-Mail é obrigatório para salvar seu registro e deve ter a forma nome@dominio.."_s;
    const QString phone = u"O Número do Celular é obrigatório para salvar seu registro e deve ter "
                          u"DDD e 9 dígitos.."_s;
    const struct
    {
        InputField *field;
        // Names the record member behind the field, so the loop can check that this very value was
        // not overwritten.
        QString UserInfo::*member;
        QString text;
        QString message;
    } cases[] = {
        {records.ifCpfNumero(), &UserInfo::numeroCPF, u"12345678910"_s, cpf},
        {records.ifCpfNumero(), &UserInfo::numeroCPF, u"22222222222"_s, cpf},
        {records.ifDTNascto(), &UserInfo::dtNascto, u"080819"_s, date},
        {records.ifDTNascto(), &UserInfo::dtNascto, u"29022001"_s, date},
        {records.ifCelPhone(), &UserInfo::foneNumber, u"119800710"_s, phone},
        {records.ifEMail(), &UserInfo::email, u"bruno"_s, email},
        {records.ifEMail(), &UserInfo::email, u"bruno@example."_s, email},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        panels.ShowPanel(PanelType::PanelAcademiaAtleta);
        // Read anew in each round, because a refused save may already have rewritten the members
        // checked before the failing one, such as the CPF reduced to bare digits.
        const QString before = athlete().*c.member;
        c.field->setText(c.text);
        records.buttonSalvarAtleta()->click();
        EXPECT_EQ(takeDialogs(), QStringList {c.message});
        // Unlike the weight in the test above, these values must stay out of the record when their
        // check fails.
        EXPECT_EQ(athlete().*c.member, before);
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(AcademyReplies, ANewAthleteStartsFromACleanRecordAlsoAfterAnotherPanel)
{
    // The sample leaves these members empty, so they are filled first; otherwise the check for a
    // clean record would pass without anything having been cleared.
    athlete().carencia = u"90 dias"_s;
    athlete().tipoAtleta = u"ARBITRO"_s;
    athlete().ranking = u"3"_s;
    athlete().setPhotoBytes(jpegOf({30, 40}, Qt::darkGreen));
    panels.ShowPanel(PanelType::PanelAcademiaAtleta);
    ASSERT_EQ(records.fotoAtleta()->imageSize(), QSize(30, 40));

    records.buttonAdd()->click();
    expectCleanNewAthlete();
    // To the photo and back, as for his first picture.
    records.buttonCapturarFoto()->click();
    ASSERT_EQ(current(), PanelType::PanelCapturePhoto);
    // Coming back fills the fields from the record again, so anything of the previous athlete left
    // in memory would reappear here.
    panels.ShowPanel(PanelType::PanelAcademiaAtleta);
    expectCleanNewAthlete();

    // A success that names no registration number leaves none of the athlete before.
    typeNewAthlete(u"Caio Novo"_s, u"caio@example.org"_s);
    answer(u"STATUS=SUCCESS&USER_ID=31"_s);
    records.buttonSalvarAtleta()->click();
    waitForRequest();
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    EXPECT_EQ(athlete().id, u"31"_s);
    // The reply gave USER_ID=31 but no USER_REG. The number stays at the "0" of the new record,
    // and ZQ1007 must not return.
    EXPECT_EQ(athlete().regZENTA, u"0"_s);
    EXPECT_EQ(records.ifRegZenta()->text(), u"0"_s);
}

TEST_F(AcademyReplies, TheSaveSendsTheCommandFormAndTakesTheIdentifiersFromTheReply)
{
    panels.ShowPanel(PanelType::PanelAcademiaAtleta);
    // Ten is the lowest weight accepted, and the blanks around it are dropped: the request carries
    // PESO=10.
    records.ifPeso()->setText(u" 10 "_s);
    records.tgFem()->setIsOn(true);
    answer(u"STATUS=FAIL&ERROR=Atleta não pertence a esta academia"_s);
    records.buttonSalvarAtleta()->click();
    EXPECT_TRUE(busy());
    // The session identifier goes out twice, as SESSION_ID and as USER_ID, and the athlete is
    // named by ATLETA_ID. FIELD_LIST repeats the parameter names in the order sent, each closed by
    // an asterisk, so a parameter added to the command has to be added there as well.
    EXPECT_EQ(waitForRequest(),
              kPath
                  + "?ACTION=USER_UPDATE&SESSION_ID=%23sess%231&USER_ID=%23sess%231&ATLETA_ID=7"
                    "&CPF_NUMERO=12345678909&DT_NASCTO=08081987&NOME=Bruno%20Lima"
                    "&E_MAIL=bruno%40example.org&N_CELULAR=11980071021&PESO=10&SEXO=1"
                    "&ACADEMIA_ID=3&SENHA=senha-do-bruno"
                    "&FIELD_LIST=ACTION*SESSION_ID*USER_ID*ATLETA_ID*CPF_NUMERO*DT_NASCTO*NOME"
                    "*E_MAIL*N_CELULAR*PESO*SEXO*ACADEMIA_ID*SENHA*");
    EXPECT_EQ(awaitDialogs(), QStringList {kNotSaved + u"Atleta não pertence a esta academia."_s});
    EXPECT_EQ(athlete().id, u"7"_s);
    // The screen's values enter the record before the request leaves, and the server's refusal
    // does not take them back: sexo stays "1".
    EXPECT_EQ(athlete().sexo, u"1"_s);

    // A new athlete: nothing of the one shown before goes out as his, the password least of all.
    athlete().setPhotoBytes(jpegOf({30, 40}, Qt::darkGreen));
    panels.ShowPanel(PanelType::PanelAcademiaAtleta);
    records.buttonAdd()->click();
    expectCleanNewAthlete();
    typeNewAthlete(u"Caio Novo"_s, u"caio@example.org"_s);
    answer(u"STATUS=SUCCESS&USER_ID=31&USER_REG=ZQ1031"_s);
    records.buttonSalvarAtleta()->click();
    const QByteArray created = waitForRequest(2);
    // The ampersands on both sides pin the value to exactly 0; without the second one, an
    // identifier such as 01 would match too.
    EXPECT_TRUE(created.contains("&ATLETA_ID=0&")) << created.constData();
    // SENHA is followed directly by the next parameter, so the password is empty and
    // senha-do-bruno did not go out with the new athlete.
    EXPECT_TRUE(created.contains("&SENHA=&FIELD_LIST=")) << created.constData();
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    EXPECT_EQ(athlete().id, u"31"_s);
    // USER_REG becomes the registration number, as USER_ID became the identifier, and both replace
    // the "0" of the new record.
    EXPECT_EQ(athlete().regZENTA, u"ZQ1031"_s);
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1031"_s);

    // A success that leaves the identifiers out does not wipe them.
    answer(u"STATUS=SUCCESS"_s);
    // A second save of the same athlete, now known as 31, with a reply that carries nothing but
    // the status.
    records.buttonSalvarAtleta()->click();
    waitForRequest(3);
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    EXPECT_EQ(athlete().id, u"31"_s);
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1031"_s);

    // With a first password typed, that one goes.
    records.buttonAdd()->click();
    // The password is typed after this helper, which does not touch that field.
    typeNewAthlete(u"Duda Nova"_s, u"duda@example.org"_s);
    records.ifSenha()->setText(u"primeira"_s);
    answer(u"STATUS=FAIL&ERROR=CPF já cadastrado"_s);
    records.buttonSalvarAtleta()->click();
    EXPECT_TRUE(waitForRequest(4).contains("&ATLETA_ID=0&"));
    EXPECT_TRUE(server.requests().last().target.contains("&SENHA=primeira&"));
    EXPECT_EQ(awaitDialogs(), QStringList {kNotSaved + u"CPF já cadastrado."_s});
    // Adding had replaced 31 by "0", and a refused creation leaves it there, so the next attempt
    // is again sent as a new athlete.
    EXPECT_EQ(athlete().id, u"0"_s);
    EXPECT_EQ(records.ifRegZenta()->text(), u"0"_s);

    serverGone();
    records.buttonSalvarAtleta()->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(awaitDialogs(), QStringList {kNotSaved + kNoReply});
    EXPECT_EQ(athlete().id, u"0"_s);
}

// ---- Athlete search list ----

TEST_F(AcademyReplies, TheSearchSendsWildcardsAsDollarsAndBuildsItsRowsFromTheList)
{
    panels.ShowPanel(PanelType::PanelListaAlunosLocalizar);
    // An entry is an identifier, a dash and a name, and is closed by an asterisk; this list holds
    // two.
    answer(u"STATUS=SUCCESS&LISTA_ALUNOS=7-Ana*9-Bia*"_s);
    search.ifRegZENTA()->setText(u"ZQ%"_s);
    search.ifNomeAtleta()->setText(u"%Silva %"_s);
    search.buttonCarregar()->click();
    // Each percent sign typed as a wildcard is sent as a dollar sign, encoded as %24: "%Silva %"
    // becomes %24Silva%20%24. The blank before the last one is kept.
    EXPECT_EQ(waitForRequest(),
              kPath
                  + "?ACTION=GET_LISTA_ALUNO_NOME&SESSION_ID=%23sess%231"
                    "&REG_ZENTA=ZQ%24&NOME_ATLETA=%24Silva%20%24&ACA_ID=3"
                    "&FIELD_LIST=ACTION*SESSION_ID*REG_ZENTA*NOME_ATLETA*ACA_ID*");
    ASSERT_TRUE(settle());

    // Turns each row into identifier, name and visible label, joined by bars, so one comparison
    // covers both the stored data and what the user reads.
    const auto rows = [&] {
        QStringList out;
        for (int i = 0; i < search.buttonContainer()->count(); ++i) {
            const ButtonEventPlace *row = search.row(i);
            out.append(row->registrationEventPlace.id + u'|' + row->registrationEventPlace.name
                       + u'|' + row->label()->text());
        }
        return out;
    };
    // The extra parentheses are needed: the preprocessor would otherwise take the comma between
    // the two rows as one between macro arguments.
    EXPECT_EQ(rows(), (QStringList {u"7|Ana|Ana"_s, u"9|Bia|Bia"_s}));

    // The asterisk ends an entry, so 9-Bia without one is dropped. The name is the part between
    // the first and second dash, which makes Ana of 5-Ana-Maria. A lone asterisk or an empty list
    // gives no rows.
    const struct
    {
        QString list;
        QStringList rows;
    } cases[] = {
        {u"7-Ana*9-Bia"_s, {u"7|Ana|Ana"_s}},
        {u"5-Ana-Maria*"_s, {u"5|Ana|Ana"_s}},
        {u"*"_s, {}},
        {u""_s, {}},
        // A piece without its name part is nothing the academy could pick.
        {u"12*4-Caio*"_s, {u"4|Caio|Caio"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        answer(u"STATUS=SUCCESS&LISTA_ALUNOS="_s + c.list);
        // The panel is not shown again between rounds, so the comparison also proves that a new
        // list replaces the old rows and is not added to them.
        search.buttonCarregar()->click();
        ASSERT_TRUE(settle());
        EXPECT_EQ(rows(), c.rows);
    }
    // Covers all the rounds above: an empty or partly unreadable list is accepted silently.
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
}

TEST_F(AcademyReplies, TheSearchShowsTheServersWordsAndARefusalKeepsThePreviousRows)
{
    panels.ShowPanel(PanelType::PanelListaAlunosLocalizar);
    answer(
        u"STATUS=SUCCESS&MSG_USER=Mostrando os primeiros 200 atletas; refine a busca.&LISTA_ALUNOS=7-Ana*"_s);
    search.buttonCarregar()->click();
    // Has to stop the test on failure, because the next line takes the first of the open dialogs
    // and an empty list has none.
    ASSERT_TRUE(waitForDialog());
    MessageDialog *d = MessageDialogCreator::openDialogs().first();
    EXPECT_EQ(AppTestEnv::dialogTitle(d), u"DORVEL System"_s);
    // The button tells the two kinds of message apart: "Ok" under a notice that comes with a
    // success, "OK" under a refusal.
    EXPECT_EQ(buttonText(d), u"Ok"_s);
    EXPECT_EQ(takeDialogs(),
              QStringList {u"Mostrando os primeiros 200 atletas; refine a busca."_s});
    ASSERT_EQ(search.buttonContainer()->count(), 1);

    // A refused search gives its reason in MSG_ERROR, not ERROR, and it is shown word for word,
    // with no sentence before it and no dot added.
    answer(u"STATUS=FAIL&MSG_ERROR=Apenas a academia logada pode listar seus atletas"_s);
    search.buttonCarregar()->click();
    ASSERT_TRUE(waitForDialog());
    d = MessageDialogCreator::openDialogs().first();
    EXPECT_EQ(AppTestEnv::dialogTitle(d), u"DORVEL System"_s);
    EXPECT_EQ(buttonText(d), u"OK"_s);
    EXPECT_EQ(takeDialogs(), QStringList {u"Apenas a academia logada pode listar seus atletas"_s});
    EXPECT_EQ(search.buttonContainer()->count(), 1);

    // A row opens the records at its athlete; a refusal leaves the list on screen.
    answer(u"STATUS=FAIL&ERROR=Nenhum atleta encontrado"_s);
    // This is the third request, after the two searches. It asks for TIPO=ATUAL with the row's own
    // identifier, 7, where the records buttons ask for the first athlete.
    search.row(0)->click();
    EXPECT_EQ(waitForRequest(3),
              kPath
                  + "?ACTION=ACADEMIA_ATLETA&USER_ID=%23sess%231&TIPO=ATUAL"
                    "&ESTADO=1&ACADEMIA_ID=3&ATLETA_ID=7");
    ASSERT_TRUE(waitForDialog());
    // The title is written differently from that of the search messages, because this refusal
    // comes from opening the records.
    EXPECT_EQ(AppTestEnv::dialogTitle(MessageDialogCreator::openDialogs().first()),
              u"DorvelSystem"_s);
    EXPECT_EQ(takeDialogs(), QStringList {kNotFound + u"Nenhum atleta encontrado."_s});
    EXPECT_EQ(current(), PanelType::PanelListaAlunosLocalizar);

    serverGone();
    search.buttonCarregar()->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(
        awaitDialogs(),
        QStringList {
            u"Não foi possível alcançar o servidor.\nPor favor verifique sua conexão e tente novamente."_s});
    // A lost connection leaves the rows alone too, so the user can still pick from the last list.
    EXPECT_EQ(search.buttonContainer()->count(), 1);
}

// ---- Payment and selection panels ----

TEST_F(AcademyReplies, ThePaymentAndSelectionPanelsLeadWhereTheirButtonsSay)
{
    PanelAcademiaPagController pagamento;
    PanelAlunosPagController recebimentos;
    // The same controller as the line above, told that it belongs to the athlete's panel. That
    // changes where its back button leads and hides its records button.
    PanelAlunosPagController doAtleta(PanelType::PanelAtleta);
    PanelListaAlunosSelecaoController selecao;
    PanelListaAlunosSelecaoPagController selecaoPag;
    install(PanelType::PanelPagamentoAcademia, &pagamento);
    install(PanelType::PanelListaAlunosPagaram, &recebimentos);
    install(PanelType::PanelPagamentoAtletas, &doAtleta);
    install(PanelType::PanelListaAlunos, &selecao);
    install(PanelType::PanelListaAlunosPag, &selecaoPag);

    // Each case names the panel to start from, the button to press and the panel expected
    // afterwards. buttonAdicionar is expected to end on the panel it started from.
    const struct
    {
        PanelType from;
        Button *button;
        PanelType to;
    } cases[] = {
        {PanelType::PanelAcademia, academia.buttonPayment(), PanelType::PanelPagamentoAcademia},
        {PanelType::PanelAcademia, academia.buttonReceimentos(),
         PanelType::PanelListaAlunosPagaram},
        {PanelType::PanelAcademia, academia.buttonBack(), PanelType::PanelLogin},
        {PanelType::PanelPagamentoAcademia, pagamento.buttonBack(), PanelType::PanelAcademia},
        {PanelType::PanelPagamentoAcademia, pagamento.buttonInscricao(),
         PanelType::PanelListaAlunos},
        {PanelType::PanelListaAlunosPagaram, recebimentos.buttonBack(),
         PanelType::PanelPagamentoAcademia},
        {PanelType::PanelPagamentoAtletas, doAtleta.buttonBack(), PanelType::PanelAtleta},
        {PanelType::PanelListaAlunos, selecao.buttonBack(), PanelType::PanelPagamentoAcademia},
        {PanelType::PanelListaAlunos, selecao.buttonPagar(), PanelType::PanelListaAlunosPag},
        {PanelType::PanelListaAlunosPag, selecaoPag.buttonAdicionar(),
         PanelType::PanelListaAlunosPag},
        {PanelType::PanelListaAlunosPag, selecaoPag.buttonBack(),
         PanelType::PanelPagamentoAcademia},
        {PanelType::PanelAcademiaAtleta, records.buttonBack(), PanelType::PanelAcademia},
        {PanelType::PanelAcademiaAtleta, records.buttonListaAtletas(),
         PanelType::PanelListaAlunosLocalizar},
        {PanelType::PanelAcademiaAtleta, records.buttonCapturarFoto(),
         PanelType::PanelCapturePhoto},
        {PanelType::PanelAcademiaAtleta, records.buttonDetalhes(), PanelType::PanelSubMenuAtleta},
        {PanelType::PanelListaAlunosLocalizar, search.buttonBack(), PanelType::PanelAcademiaAtleta},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        // Goes straight to the starting panel, so no case depends on where the one before ended.
        panels.ShowPanel(c.from);
        c.button->click();
        EXPECT_EQ(current(), c.to) << PanelTypes::panelTypeName(c.to).toStdString();
    }
    // The athlete has no academy records to open from his own payments.
    EXPECT_FALSE(doAtleta.buttonPagar()->isVisible());

    // Each showing refills the academy's data, also when its own button shows it again.
    panels.ShowPanel(PanelType::PanelPagamentoAcademia);
    // The same academy identifier that the requests carry as ACADEMIA_ID=3.
    EXPECT_EQ(pagamento.ifId()->text(), u"3"_s);
    EXPECT_EQ(pagamento.ifNomeFantasia()->text(), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(pagamento.ifAnuidade()->text(), u"2025"_s);
    // Changed in memory only, while the panel is on screen. The new name can appear just because
    // the button shows the panel again and so refills it.
    academy().nomeFantasia = u"Tigre Matriz"_s;
    pagamento.buttonPagar()->click();
    EXPECT_EQ(current(), PanelType::PanelPagamentoAcademia);
    EXPECT_EQ(pagamento.ifNomeFantasia()->text(), u"Tigre Matriz"_s);

    // Every records button of these panels opens them at the first athlete.
    int sent = 0;
    for (Button *b : {pagamento.buttonAlunos(), recebimentos.buttonPagar(),
                      selecao.buttonCarregar(), selecaoPag.buttonCarregar()}) {
        SCOPED_TRACE(b->objectName().toStdString());
        // A refusal keeps the panel, so this is the academy's payment panel in every round, also
        // for buttons that belong to other panels.
        const PanelType from = current();
        answer(u"STATUS=FAIL&ERROR=Sem atletas"_s);
        b->click();
        // The count starts at 1 here, so the first request of the whole test must be this one, and
        // moving between panels above must have sent none.
        EXPECT_TRUE(
            waitForRequest(++sent).contains("TIPO=PRIMEIRO&ESTADO=1&ACADEMIA_ID=3&ATLETA_ID=0"));
        EXPECT_EQ(awaitDialogs(), QStringList {kNotFound + u"Sem atletas."_s});
        EXPECT_EQ(current(), from);
    }
    answer(filiado(sampleAthlete()));
    // After four refusals, one accepted reply shows that the same button does open the records
    // once an athlete arrives.
    selecaoPag.buttonCarregar()->click();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return current() == PanelType::PanelAcademiaAtleta; }));
}

} // namespace
