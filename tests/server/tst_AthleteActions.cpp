// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// A name that carries every character that could break a query, a reply, a list or the SQL.
const QString kHostileName = u"Zé D'Ávila \"& Filhos\" = 100% -*# ; DROP TABLE atleta;--"_s;

class AthleteActions : public DemoServerFixture
{
protected:
    static std::string updateQuery(const QString &session, const QString &athleteId,
                                   const QString &nome, const QString &senha = {})
    {
        auto e = HttpTestClient::enc;
        return "?ACTION=USER_UPDATE&USER_ID=" + e(session) + "&ATLETA_ID=" + e(athleteId)
            + "&CPF_NUMERO=" + e(u"111.222.333-96"_s) + "&DT_NASCTO=" + e(u"01/02/2003"_s)
            + "&NOME=" + e(nome) + "&E_MAIL=" + e(u"a@b.example"_s) + "&N_CELULAR="
            + e(u"(11) 91234-5678"_s) + "&PESO=" + e(u"61,5"_s) + "&SEXO=1&SENHA=" + e(senha);
    }

    static QJsonObject filiado(const std::string &reply)
    {
        return QJsonDocument::fromJson(
                   QByteArray::fromStdString(HttpTestClient::field(reply, "FILIADO")))
            .object();
    }
    static std::string move(Session &s, const char *tipo, const std::string &atleta,
                            const std::string &academia = "1")
    {
        return s.get("?ACTION=ACADEMIA_ATLETA&USER_ID=" + s.id.toStdString() + "&TIPO=" + tipo
                     + "&ESTADO=1&ACADEMIA_ID=" + academia + "&ATLETA_ID=" + atleta);
    }
};

} // namespace

TEST_F(AthleteActions, AthleteUpdatesOwnRecordAndReadsItBackAsTyped)
{
    Session ana = loggedIn(u"ZQ1001"_s, u"atleta123"_s, "TIPO_ATLETA");
    EXPECT_EQ(ana.get(updateQuery(ana.id, u"1"_s, kHostileName)),
              "STATUS=SUCCESS&USER_ID=1&USER_REG=ZQ1001");

    // Empty SENHA keeps the password; the record reads back exactly, under its new CPF too.
    Session again {client(), {}};
    again.id = again.client.openSession().value();
    const std::string relogin
        = again.get("?ACTION=USER_LOGIN&USER_ID=" + again.id.toStdString()
                    + "&LOGIN=111.222.333-96&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1");
    const QJsonObject a = filiado(relogin);
    EXPECT_EQ(a.value(u"id"_s).toString(), u"1"_s) << relogin;
    EXPECT_EQ(a.value(u"nomeCompleto"_s).toString(), kHostileName);
    EXPECT_EQ(a.value(u"peso"_s).toString(), u"61,5"_s);
    EXPECT_EQ(a.value(u"foneNumber"_s).toString(), u"(11) 91234-5678"_s);
    EXPECT_EQ(a.value(u"senha"_s).toString(), QString());

    // A new password replaces the old one, and ends the sessions the old one opened (not the
    // one that changed it, nor another athlete's).
    Session other = loggedIn(u"ZQ1003"_s, u"atleta123"_s, "TIPO_ATLETA");
    const std::string light = "&EST_ID=1&FAI_ID=Verde";
    auto belt = [&](Session &s) {
        return HttpTestClient::field(s.get("?ACTION=CONHECIMENTO_FAIXA&USER_ID=" + s.sid() + light),
                                     "STATUS");
    };
    ASSERT_EQ(belt(again), "SUCCESS");
    EXPECT_EQ(HttpTestClient::field(
                  ana.get(updateQuery(ana.id, u"1"_s, kHostileName, u"nova senha ç"_s)), "STATUS"),
              "SUCCESS");
    EXPECT_EQ(belt(again), "USER_NOT_AUTHENTICATE");
    EXPECT_EQ(belt(ana), "SUCCESS");
    EXPECT_EQ(belt(other), "SUCCESS");
    Session withNew = loggedIn(u"ZQ1001"_s, u"nova senha ç"_s, "TIPO_ATLETA");
    const std::string oldLogin
        = withNew.get("?ACTION=USER_LOGIN&USER_ID=" + withNew.id.toStdString()
                      + "&LOGIN=ZQ1001&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1");
    EXPECT_EQ(HttpTestClient::field(oldLogin, "STATUS"), "FAIL");
}

// The app's masked fields send bare digits; the record keeps the written forms the desk and the
// card read.
TEST_F(AthleteActions, MaskedDigitsAreStoredInTheirWrittenForms)
{
    Session ana = loggedIn(u"ZQ1002"_s, u"atleta123"_s, "TIPO_ATLETA");
    auto e = HttpTestClient::enc;
    ASSERT_EQ(HttpTestClient::field(
                  ana.get("?ACTION=USER_UPDATE&USER_ID=" + e(ana.id)
                          + "&ATLETA_ID=2&CPF_NUMERO="
                            "52998224725&DT_NASCTO=01022003&NOME=Bia&E_MAIL=b%40c.example"
                            "&N_CELULAR=11912345678&PESO=60&SEXO=1&SENHA="),
                  "STATUS"),
              "SUCCESS");
    Session again = loggedIn(u"52998224725"_s, u"atleta123"_s, "TIPO_ATLETA");
    const QJsonObject a
        = filiado(again.get("?ACTION=USER_LOGIN&USER_ID=" + again.id.toStdString()
                            + "&LOGIN=ZQ1002&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1"));
    EXPECT_EQ(a.value(u"numeroCPF"_s).toString(), u"529.982.247-25"_s);
    EXPECT_EQ(a.value(u"dtNascto"_s).toString(), u"01/02/2003"_s);
    EXPECT_EQ(a.value(u"foneNumber"_s).toString(), u"(11) 91234-5678"_s);
}

TEST_F(AthleteActions, AthleteCannotTouchOthersOrBrowseAcademies)
{
    Session ana = loggedIn(u"ZQ1003"_s, u"atleta123"_s, "TIPO_ATLETA");
    EXPECT_EQ(ana.get(updateQuery(ana.id, u"5"_s, u"Outro"_s)),
              "STATUS=FAIL&ERROR=Um atleta só pode alterar o próprio cadastro");
    EXPECT_EQ(ana.get(updateQuery(ana.id, u"0"_s, u"Novo"_s)),
              "STATUS=FAIL&ERROR=Um atleta só pode alterar o próprio cadastro");
    EXPECT_EQ(HttpTestClient::field(move(ana, "PRIMEIRO", "0"), "STATUS"), "FAIL");
    EXPECT_EQ(HttpTestClient::field(move(ana, "ATUAL_REG_ZENTA", "ZQ1005", "0"), "STATUS"), "FAIL");

    // An open session that has not logged in yet may not save anything either.
    Session anonymous {client(), {}};
    anonymous.id = anonymous.client.openSession().value();
    EXPECT_EQ(
        HttpTestClient::field(anonymous.get(updateQuery(anonymous.id, u"3"_s, u"X"_s)), "STATUS"),
        "FAIL");

    Session other = loggedIn(u"ZQ1005"_s, u"atleta123"_s, "TIPO_ATLETA");
    EXPECT_EQ(filiado(move(other, "ATUAL", "5")).value(u"nomeCompleto"_s).toString(), QString())
        << "an athlete is no academy";
}

TEST_F(AthleteActions, AcademyWalksOnlyItsOwnAthletes)
{
    Session academy = loggedIn(u"12.345.678/0001-95"_s, u"academia123"_s, "TIPO_ACADEMIA");
    QStringList seen;
    std::string reply = move(academy, "PRIMEIRO", "0");
    while (HttpTestClient::field(reply, "STATUS") == "SUCCESS" && seen.size() < 100) {
        const QString id = filiado(reply).value(u"id"_s).toString();
        seen << id;
        reply = move(academy, "PROXIMO", id.toStdString());
    }
    EXPECT_EQ(reply, "STATUS=FAIL&ERROR=Este é o último atleta da academia");
    ASSERT_EQ(seen.size(), 11);
    for (const QString &id : seen)
        EXPECT_EQ(id.toInt() % 2, 1)
            << "athlete " << qPrintable(id) << " is from the other academy";
    EXPECT_EQ(filiado(move(academy, "ULTIMO", "0")).value(u"id"_s).toString(), seen.last());
    EXPECT_EQ(
        filiado(move(academy, "ANTERIOR", seen.last().toStdString())).value(u"id"_s).toString(),
        seen.at(seen.size() - 2));
    EXPECT_EQ(move(academy, "ANTERIOR", seen.first().toStdString()),
              "STATUS=FAIL&ERROR=Este é o primeiro atleta da academia");

    // The other academy's athletes and the other academy itself are out of reach.
    EXPECT_EQ(move(academy, "ATUAL", "2"), "STATUS=FAIL&ERROR=Nenhum atleta encontrado");
    EXPECT_EQ(HttpTestClient::field(move(academy, "PRIMEIRO", "0", "2"), "STATUS"), "FAIL");
    EXPECT_EQ(
        HttpTestClient::field(
            academy.get(updateQuery(academy.id, u"2"_s, u"X"_s) + "&ACADEMIA_ID=1"), "STATUS"),
        "FAIL");
    EXPECT_EQ(HttpTestClient::field(move(academy, "ATUAL_REG_ZENTA", "ZQ1002", "0"), "STATUS"),
              "FAIL");
    EXPECT_EQ(move(academy, "SALTO", "0"), "STATUS=FAIL&ERROR=Movimento desconhecido");
}

TEST_F(AthleteActions, AcademyCreatesAnAthleteAndFindsItByNameListAndRegistration)
{
    Session academy = loggedIn(u"98765432000198"_s, u"academia123"_s, "TIPO_ACADEMIA");
    // The command form, as the academy's athlete panel builds it.
    auto e = HttpTestClient::enc;
    const std::string sid = e(academy.id);
    const std::string created
        = academy.get("?ACTION=USER_UPDATE&SESSION_ID=" + sid + "&USER_ID=" + sid
                      + "&ATLETA_ID=0&CPF_NUMERO=&DT_NASCTO=" + "&NOME=" + e(kHostileName)
                      + "&E_MAIL=&N_CELULAR=&PESO=&SEXO=0&ACADEMIA_ID=2&SENHA="
                      + "&FIELD_LIST=ACTION*SESSION_ID*USER_ID*ATLETA_ID*CPF_NUMERO*DT_NASCTO*NOME*"
                        "E_MAIL*N_CELULAR*PESO*SEXO*ACADEMIA_ID*SENHA*");
    ASSERT_EQ(HttpTestClient::field(created, "STATUS"), "SUCCESS") << created;
    const std::string newId = HttpTestClient::field(created, "USER_ID");
    const std::string reg = HttpTestClient::field(created, "USER_REG");
    EXPECT_EQ(reg, "ZQ" + std::to_string(1000 + std::stoi(newId)));

    const QJsonObject byReg = filiado(academy.get("?ACTION=RECUPERA_ATLETA_ZENTA&USER_ID=" + sid
                                                  + "&ACADEMIA_ID=2&REG_ZENTA=" + reg));
    EXPECT_EQ(byReg.value(u"nomeCompleto"_s).toString(), kHostileName);
    EXPECT_EQ(byReg.value(u"academia"_s).toString(), u"Centro de Taekwondo Águia"_s);
    const QJsonObject byName
        = filiado(academy.get("?ACTION=RECUPERA_ATLETA_NOME&USER_ID=" + sid
                              + "&ACADEMIA_ID=2&NOME_ATLETA=" + e(u"zé d'ávila"_s)));
    EXPECT_EQ(byName.value(u"id"_s).toString().toStdString(), newId);

    // The list row keeps its framing although the name is full of "-", "*", "&" and "=".
    const std::string list
        = academy.get("?ACTION=GET_LISTA_ALUNO_NOME&SESSION_ID=" + sid
                      + "&REG_ZENTA=&NOME_ATLETA=" + e(u"$ávila$"_s) + "&ACA_ID=2");
    const QString rows = QString::fromStdString(HttpTestClient::field(list, "LISTA_ALUNOS"));
    EXPECT_EQ(rows.count(u'*'), 1) << list;
    EXPECT_EQ(rows.section(u'-', 0, 0).toStdString(), newId);
    EXPECT_EQ(
        rows.section(u'-', 1).chopped(1),
        u"Zé D'Ávila \"\uFF06 Filhos\" \uFF1D 100% \u2010\u2217# ; DROP TABLE atleta;\u2010\u2010"_s);

    // "$" is the only wildcard; a literal "%" typed by the user matches only itself.
    EXPECT_EQ(
        HttpTestClient::field(academy.get("?ACTION=GET_LISTA_ALUNO_NOME&SESSION_ID=" + sid
                                          + "&REG_ZENTA=&NOME_ATLETA=" + e(u"%a%"_s) + "&ACA_ID=2"),
                              "LISTA_ALUNOS"),
        "");
    const std::string all = academy.get("?ACTION=GET_LISTA_ALUNO_NOME&SESSION_ID=" + sid
                                        + "&REG_ZENTA=&NOME_ATLETA=&ACA_ID=2");
    EXPECT_EQ(QString::fromStdString(HttpTestClient::field(all, "LISTA_ALUNOS")).count(u'*'), 12);
    EXPECT_EQ(academy.get("?ACTION=GET_LISTA_ALUNO_NOME&SESSION_ID=" + sid
                          + "&REG_ZENTA=&NOME_ATLETA=&ACA_ID=1"),
              "STATUS=FAIL&MSG_ERROR=Apenas a academia logada pode listar seus atletas"
              "&ERROR=Apenas a academia logada pode listar seus atletas");
}

TEST_F(AthleteActions, RefereeFindsAnyAthleteByRegistration)
{
    Session referee = loggedIn(u"ZQ1004"_s, u"atleta123"_s, "TIPO_ATLETA");
    EXPECT_EQ(filiado(move(referee, "ATUAL_REG_ZENTA", "ZQ1007", "0"))
                  .value(u"nomeCompleto"_s)
                  .toString(),
              u"Gabriela Teixeira"_s);
    EXPECT_EQ(move(referee, "ATUAL_REG_ZENTA", "ZQ9999", "0"),
              "STATUS=FAIL&ERROR=Nenhum atleta encontrado");
    // A scanned card carries the athlete's identifier instead of his registration number.
    EXPECT_EQ(filiado(move(referee, "ATUAL_REG_ZENTA", "7", "0")).value(u"regZENTA"_s).toString(),
              u"ZQ1007"_s);
    for (const char *notAnId : {"0", "-7", "7x", "99999"})
        EXPECT_EQ(move(referee, "ATUAL_REG_ZENTA", notAnId, "0"),
                  "STATUS=FAIL&ERROR=Nenhum atleta encontrado")
            << notAnId;
}

TEST_F(AthleteActions, AcademyUpdatesOnlyItsOwnRecord)
{
    Session academy = loggedIn(u"12345678000195"_s, u"academia123"_s, "TIPO_ACADEMIA");
    auto e = HttpTestClient::enc;
    auto update = [&](const char *id, const QString &cnpj) {
        return academy.get("?ACTION=ACADEMIA_UPDATE&USER_ID=" + e(academy.id)
                           + "&NOME_FANTASIA=" + e(u"Tigre & Dragão"_s) + "&ACADEMIA_ID=" + id
                           + "&CPF_NUMERO=" + e(cnpj)
                           + "&E_MAIL=x%40y.example&N_CELULAR=1&WEB_SITE=&LATITUDE=&LONGITUDE=");
    };
    EXPECT_EQ(update("2", u"12345678000195"_s),
              "STATUS=FAIL&ERROR=Uma academia só pode alterar o próprio cadastro");
    EXPECT_EQ(update("1", u"98.765.432/0001-98"_s),
              "STATUS=FAIL&ERROR=O CNPJ 98.765.432/0001-98 já está cadastrado para outra academia");
    EXPECT_EQ(update("1", u"12.345.678/0001-95"_s), "STATUS=SUCCESS");
    Session again = loggedIn(u"12345678000195"_s, u"academia123"_s, "TIPO_ACADEMIA");
    const std::string login
        = again.get("?ACTION=USER_LOGIN&USER_ID=" + e(again.id)
                    + "&LOGIN=12345678000195&SENHA=academia123&TIPO=TIPO_ACADEMIA&ESTADO=1");
    const QJsonObject a = QJsonDocument::fromJson(
                              QByteArray::fromStdString(HttpTestClient::field(login, "ACADEMIA")))
                              .object();
    EXPECT_EQ(a.value(u"nomeFantasia"_s).toString(), u"Tigre & Dragão"_s);
    EXPECT_EQ(a.value(u"eMail"_s).toString(), u"x@y.example"_s);
}
