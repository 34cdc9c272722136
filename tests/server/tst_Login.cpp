// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

class Login : public DemoServerFixture
{
protected:
    std::string login(HttpTestClient &c, const QString &session, const QString &login,
                      const QString &senha, const char *tipo)
    {
        return c.get(HttpTestClient::loginQuery(session, login, senha, tipo)).body;
    }
};

QJsonObject jsonField(const std::string &reply, const char *key)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(HttpTestClient::field(reply, key)))
        .object();
}

} // namespace

TEST_F(Login, AthleteLogsInWithCpfOrRegistrationAndGetsARecordWithoutPassword)
{
    HttpTestClient c = client();
    const QString s = c.openSession().value();
    const std::string byReg = login(c, s, u"ZQ1001"_s, u"atleta123"_s, "TIPO_ATLETA");
    ASSERT_EQ(HttpTestClient::field(byReg, "STATUS"), "SUCCESS") << byReg;
    const QJsonObject a = jsonField(byReg, "FILIADO");
    EXPECT_EQ(a.value(u"regZENTA"_s).toString(), u"ZQ1001"_s);
    EXPECT_EQ(a.value(u"nomeCompleto"_s).toString(), u"Ana Beatriz Souza"_s);
    EXPECT_EQ(a.value(u"academia"_s).toString(), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(a.value(u"senha"_s).toString(), u""_s);
    EXPECT_FALSE(a.value(u"photo"_s).toArray().isEmpty());
    // Members in the record's declaration order.
    EXPECT_EQ(HttpTestClient::field(byReg, "FILIADO").rfind("{\"id\":\"", 0), 0u);

    // The CPF as typed in the mask, or digits only.
    const QString cpf = a.value(u"numeroCPF"_s).toString();
    QString digits = cpf;
    digits.remove(u'.').remove(u'-');
    for (const QString &typed : {cpf, digits}) {
        const std::string r = login(c, s, typed, u"atleta123"_s, "TIPO_ATLETA");
        EXPECT_EQ(jsonField(r, "FILIADO").value(u"id"_s), a.value(u"id"_s)) << r;
    }
}

TEST_F(Login, AcademyLogsInWithItsCnpj)
{
    HttpTestClient c = client();
    const QString s = c.openSession().value();
    const std::string r = login(c, s, u"12345678000195"_s, u"academia123"_s, "TIPO_ACADEMIA");
    ASSERT_EQ(HttpTestClient::field(r, "STATUS"), "SUCCESS") << r;
    const QJsonObject a = jsonField(r, "ACADEMIA");
    EXPECT_EQ(a.value(u"nomeFantasia"_s).toString(), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(a.keys().size(), 12);
}

TEST_F(Login, RefusalsSayWhyInPortuguese)
{
    HttpTestClient c = client();
    const QString s = c.openSession().value();
    const std::string refused = "STATUS=FAIL&ERROR=Login ou senha inválidos";
    EXPECT_EQ(login(c, s, u"ZQ1001"_s, u"errada"_s, "TIPO_ATLETA"), refused);
    EXPECT_EQ(login(c, s, u"ZQ9999"_s, u"atleta123"_s, "TIPO_ATLETA"), refused);
    EXPECT_EQ(login(c, s, u""_s, u""_s, "TIPO_ATLETA"), refused);
    // An athlete's login is no academy login, and the other way round.
    EXPECT_EQ(login(c, s, u"ZQ1001"_s, u"atleta123"_s, "TIPO_ACADEMIA"), refused);
    EXPECT_EQ(login(c, s, u"12345678000195"_s, u"academia123"_s, "TIPO_ATLETA"), refused);
    EXPECT_EQ(login(c, s, u"ZQ1001"_s, u"atleta123"_s, "TIPO_CARTAO"),
              "STATUS=FAIL&ERROR=Tipo de login inválido");
}
