// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

class Identity : public DemoServerFixture
{
protected:
    // The record as its login returns it: what a refused write must leave exactly as it was.
    std::string record(const QString &login, const QString &senha, const char *tipo)
    {
        Session s = anonymous();
        const std::string r = s.get(HttpTestClient::loginQuery(s.id, login, senha, tipo));
        return HttpTestClient::field(r,
                                     tipo == std::string("TIPO_ACADEMIA") ? "ACADEMIA" : "FILIADO");
    }
    std::string athlete(const char *reg)
    {
        return record(QString::fromLatin1(reg), u"atleta123"_s, "TIPO_ATLETA");
    }
    static QString member(const std::string &json, const char16_t *key)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(json))
            .object()
            .value(QString::fromUtf16(key))
            .toString();
    }

    // USER_UPDATE in the athlete panel's template form.
    static std::string ownUpdate(const Session &s, const char *id, const QString &cpf,
                                 const QString &senha = {})
    {
        auto e = HttpTestClient::enc;
        return "?ACTION=USER_UPDATE&USER_ID=" + s.sid() + "&ATLETA_ID=" + id
            + "&CPF_NUMERO=" + e(cpf)
            + "&DT_NASCTO=01%2F02%2F2003&NOME=Tomado&E_MAIL=t%40x.example&N_CELULAR=11912345678&"
              "PESO=70"
              "&SEXO=0&SENHA="
            + e(senha);
    }
    // The same action in the academy panel's command form.
    static std::string academyUpdate(const Session &s, const char *id, const QString &cpf,
                                     const QString &senha = {})
    {
        auto e = HttpTestClient::enc;
        return "?ACTION=USER_UPDATE&SESSION_ID=" + s.sid() + "&USER_ID=" + s.sid()
            + "&ATLETA_ID=" + id + "&CPF_NUMERO=" + e(cpf)
            + "&DT_NASCTO=&NOME=Novo&E_MAIL=&N_CELULAR=&PESO=&SEXO=0&ACADEMIA_ID=1"
            + "&SENHA=" + e(senha)
            + "&FIELD_LIST=ACTION*SESSION_ID*USER_ID*ATLETA_ID*CPF_NUMERO*DT_NASCTO*NOME*E_MAIL*N_"
              "CELULAR*PESO*SEXO*"
              "ACADEMIA_ID*SENHA*";
    }
    static std::string academiaUpdate(const Session &s, const char *id, const QString &cpfCnpj)
    {
        return "?ACTION=ACADEMIA_UPDATE&USER_ID=" + s.sid() + "&NOME_FANTASIA=Tomada&ACADEMIA_ID="
            + id + "&CPF_NUMERO=" + HttpTestClient::enc(cpfCnpj)
            + "&E_MAIL=t%40x.example&N_CELULAR=1133331001&WEB_SITE=&LATITUDE=&LONGITUDE=";
    }
    int academyAthleteCount(Session &academy)
    {
        const std::string list = academy.get("?ACTION=GET_LISTA_ALUNO_NOME&SESSION_ID="
                                             + academy.sid() + "&REG_ZENTA=&NOME_ATLETA=&ACA_ID=1");
        return int(QString::fromStdString(HttpTestClient::field(list, "LISTA_ALUNOS")).count(u'*'));
    }
};

} // namespace

// The reported takeover: ZQ1005 saving ZQ1007's CPF as his own, then anyone logging in with
// that CPF landing in ZQ1005's record. The first step is refused, and the login stays ZQ1007's.
TEST_F(Identity, SavingAnotherAthletesCpfIsRefusedAndHisLoginStaysHis)
{
    const std::string victim = athlete("ZQ1007");
    const QString victimCpf = member(victim, u"numeroCPF");
    ASSERT_EQ(victimCpf.size(), 14) << victim;
    QString digits = victimCpf;
    digits.remove(u'.').remove(u'-');
    const std::string before = athlete("ZQ1005");

    Session attacker = loggedIn(u"ZQ1005"_s, u"atleta123"_s, "TIPO_ATLETA");
    const std::string taken = "STATUS=FAIL&ERROR=O CPF " + victimCpf.toStdString()
        + " já está cadastrado para outro atleta";
    EXPECT_EQ(attacker.get(ownUpdate(attacker, "5", digits)), taken);
    EXPECT_EQ(attacker.get(ownUpdate(attacker, "5", victimCpf)), taken);
    EXPECT_EQ(athlete("ZQ1005"), before);
    EXPECT_EQ(member(record(digits, u"atleta123"_s, "TIPO_ATLETA"), u"regZENTA"), u"ZQ1007"_s);

    // "1022" is no CPF, so it can never be confused with ZQ1022's registration number.
    EXPECT_EQ(attacker.get(ownUpdate(attacker, "5", u"1022"_s)),
              "STATUS=FAIL&ERROR=O CPF informado não é válido: confira os dígitos");
    EXPECT_EQ(member(athlete("ZQ1022"), u"regZENTA"), u"ZQ1022"_s);
    EXPECT_EQ(athlete("ZQ1005"), before);
}

TEST_F(Identity, InvalidCpfsAndForeignPasswordsAreRefusedWithNothingStored)
{
    const QString invalid = u"STATUS=FAIL&ERROR=O CPF informado não é válido: confira os dígitos"_s;
    const std::string before = athlete("ZQ1009");
    Session own = loggedIn(u"ZQ1009"_s, u"atleta123"_s, "TIPO_ATLETA");
    for (const QString &cpf :
         {u"12345678910"_s, u"123.456.789-10"_s, u"11111111111"_s, u"000.000.000-00"_s,
          u"1234567890"_s, u"123456789012"_s, u"1234567890a"_s, u"123 456 789 0９"_s})
        EXPECT_EQ(QString::fromStdString(own.get(ownUpdate(own, "9", cpf))), invalid)
            << qPrintable(cpf);
    EXPECT_EQ(athlete("ZQ1009"), before);

    Session academy = loggedIn(u"12.345.678/0001-95"_s, u"academia123"_s, "TIPO_ACADEMIA");
    const int athletes = academyAthleteCount(academy);
    const QString otherCpf = member(athlete("ZQ1011"), u"numeroCPF");
    EXPECT_EQ(QString::fromStdString(academy.get(academyUpdate(academy, "0", u"22222222222"_s))),
              invalid);
    EXPECT_EQ(QString::fromStdString(academy.get(academyUpdate(academy, "0", otherCpf))),
              u"STATUS=FAIL&ERROR=O CPF %1 já está cadastrado para outro atleta"_s.arg(otherCpf));
    EXPECT_EQ(QString::fromStdString(academy.get(academyUpdate(academy, "9", otherCpf))),
              u"STATUS=FAIL&ERROR=O CPF %1 já está cadastrado para outro atleta"_s.arg(otherCpf));
    // The reported case: an academy rewriting an existing athlete's password.
    EXPECT_EQ(
        academy.get(academyUpdate(academy, "13", {}, u"nova"_s)),
        "STATUS=FAIL&ERROR=A academia só pode definir a senha de um atleta que está cadastrando");
    EXPECT_EQ(athlete("ZQ1009"), before);
    EXPECT_FALSE(athlete("ZQ1013").empty()) << "the old password still opens ZQ1013";
    EXPECT_EQ(record(u"ZQ1013"_s, u"nova"_s, "TIPO_ATLETA"), "");
    EXPECT_EQ(academyAthleteCount(academy), athletes);

    // A new athlete may get his first password from the academy, and his own valid CPF.
    const std::string created
        = academy.get(academyUpdate(academy, "0", u"52998224725"_s, u"primeira"_s));
    ASSERT_EQ(HttpTestClient::field(created, "STATUS"), "SUCCESS") << created;
    EXPECT_EQ(member(record(u"529.982.247-25"_s, u"primeira"_s, "TIPO_ATLETA"), u"regZENTA")
                  .toStdString(),
              HttpTestClient::field(created, "USER_REG"));
}

TEST_F(Identity, AcademyCpfOrCnpjMustBeRealAndItsOwn)
{
    const std::string before = record(u"12345678000195"_s, u"academia123"_s, "TIPO_ACADEMIA");
    ASSERT_FALSE(before.empty());
    Session academy = loggedIn(u"12345678000195"_s, u"academia123"_s, "TIPO_ACADEMIA");
    struct Case
    {
        QString typed;
        QString error;
    };
    const QString invalid = u"O CPF ou CNPJ informado não é válido: confira os dígitos"_s;
    const Case cases[] = {
        {u"123"_s, invalid}, // the reported case: afterwards only "123" logged in
        {u"12.345.678/0001-96"_s, invalid},
        {u"11.111.111/1111-11"_s, invalid},
        {u"123.456.789-10"_s, invalid},
        {u"1234567800019５"_s, invalid},
        {u""_s, u"O CPF ou CNPJ da academia é obrigatório"_s},
        {u"98765432000198"_s,
         u"O CNPJ 98.765.432/0001-98 já está cadastrado para outra academia"_s},
        {u" 98.765.432/0001-98 "_s,
         u"O CNPJ 98.765.432/0001-98 já está cadastrado para outra academia"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QString::fromStdString(academy.get(academiaUpdate(academy, "1", c.typed))),
                  u"STATUS=FAIL&ERROR="_s + c.error)
            << qPrintable(c.typed);
    EXPECT_EQ(record(u"12345678000195"_s, u"academia123"_s, "TIPO_ACADEMIA"), before);

    // A CPF is a valid academy login too, when it is a real one; the CNPJ login is then gone.
    ASSERT_EQ(academy.get(academiaUpdate(academy, "1", u"12345678909"_s)), "STATUS=SUCCESS");
    EXPECT_EQ(
        member(record(u"123.456.789-09"_s, u"academia123"_s, "TIPO_ACADEMIA"), u"nomeFantasia"),
        u"Tomada"_s);
    EXPECT_EQ(record(u"12345678000195"_s, u"academia123"_s, "TIPO_ACADEMIA"), "");
    ASSERT_EQ(academy.get(academiaUpdate(academy, "1", u"12345678000195"_s)), "STATUS=SUCCESS");
}
