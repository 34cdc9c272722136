// SPDX-License-Identifier: MIT
#include "AcademiaInfo.h"
#include "LoginInfo.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RecordJson, NewRecordsWriteEveryMemberInOrder)
{
    EXPECT_EQ(UserInfo().ToJSON(),
              uR"({"id":"","regZENTA":"","numeroCPF":"","dtNascto":"","anuidade":"",)"
              uR"("nomeCompleto":"","corFaixa":"","grau":"","carencia":"","academia":"",)"
              uR"("email":"","foneNumber":"","peso":"","sexo":"","senha":"","estadoId":"",)"
              uR"("ranking":"","inscricao":"","tipoAtleta":"","photo":[],"photoDoc":[]})"_s);
    EXPECT_EQ(AcademiaInfo().ToJSON(),
              uR"({"id":"","nomeFantasia":"","telefone":"","eMail":"","academiaVinculada":"",)"
              uR"("tipoAcademia":"","ultimaAnuidade":"","cpfCnpjNumero":"","estadoId":"",)"
              uR"("webSite":"","latitude":"","longitude":""})"_s);
    EXPECT_EQ(LoginInfo().ToJSON(), uR"({"login":"","senha":"","tipo":""})"_s);
}

TEST(RecordJson, TextsAreEscapedAndArraysWrittenAsNumbers)
{
    UserInfo u;
    u.id = u"42"_s;
    u.nomeCompleto = u"João \"Jô\" \\ Silva\n\t\x01"_s;
    u.academia = u"Tae 🥋"_s;
    u.photo = {255, -1, 0, 128, 2147483647, -2147483647 - 1};
    u.photoDoc = QByteArray("\x00\xff\x10", 3);
    const QString json = u.ToJSON();
    EXPECT_TRUE(json.startsWith(uR"({"id":"42","regZENTA":"")"_s));
    EXPECT_TRUE(json.contains(uR"("nomeCompleto":"João \"Jô\" \\ Silva\n\t\u0001")"_s))
        << json.toStdString();
    EXPECT_TRUE(json.contains(uR"("academia":"Tae 🥋")"_s));
    EXPECT_TRUE(json.endsWith(
        uR"("photo":[255,-1,0,128,2147483647,-2147483648],"photoDoc":[0,255,16]})"_s));
    // A lone surrogate cannot be written as UTF-8; it becomes the replacement character.
    LoginInfo l;
    l.login = QString(QChar(0xD800)) + u"x"_s;
    EXPECT_EQ(l.ToJSON(), u"{\"login\":\"\uFFFDx\",\"senha\":\"\",\"tipo\":\"\"}"_s);
}

TEST(RecordJson, RoundTripKeepsEveryMember)
{
    UserInfo u;
    u.id = u"7"_s;
    u.regZENTA = u"PR-123"_s;
    u.numeroCPF = u"123.456.789-09"_s;
    u.nomeCompleto = u"Ana Maria Conceição"_s;
    u.senha = u"s3cr\"et"_s;
    u.tipoAtleta = u"ARBITRO"_s;
    u.photo = {0, 1, 200, -56};
    u.photoDoc = QByteArray("\x01\x80", 2);
    auto back = UserInfo::UserInfoFromJSON(u.ToJSON());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, u);

    AcademiaInfo a;
    a.nomeFantasia = u"Academia Ção"_s;
    a.longitude = u"-49.27"_s;
    EXPECT_EQ(AcademiaInfo::AcademiaInfoFromJSON(a.ToJSON()), a);
}

TEST(RecordJson, ReadingMatchesByNameAndKeepsDefaults)
{
    QString error = u"stale"_s;
    auto u = UserInfo::UserInfoFromJSON(
        uR"({"foo":{"nested":[1,2]},"nomeCompleto":"Ana","id":"7","senha":null,"photo":null})"_s,
        &error);
    ASSERT_TRUE(u) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    UserInfo expected;
    expected.id = u"7"_s;
    expected.nomeCompleto = u"Ana"_s;
    EXPECT_EQ(*u, expected);

    // Every kind of unknown value is stepped over, empty containers included.
    u = UserInfo::UserInfoFromJSON(
        QByteArrayView(
            R"( { "a" : [ ] , "b":{},"c":[[],{"k":[]}],"d":-1.5e+3,"e":true,"f":false,)"
            R"("g":null,"h":"\"}","photo":[ ],"id":"7" , "photoDoc":[],"nomeCompleto":"Ana"} )"),
        &error);
    ASSERT_TRUE(u) << error.toStdString();
    EXPECT_EQ(*u, expected);

    // Names are exact: another letter case is an unknown member.
    auto l = LoginInfo::LoginInfoFromJSON(uR"({"Login":"x","tipo":"TIPO_CARTAO"})"_s);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->login, u""_s);
    EXPECT_EQ(l->tipo, u"TIPO_CARTAO"_s);
}

TEST(RecordJson, UnicodeEscapesAreDecoded)
{
    auto l = LoginInfo::LoginInfoFromJSON(
        QByteArrayView(R"({"login":"Jo\u00e3o \ud83e\udd4b \"q\" \\ \/ \n","senha":"\u0041"})"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->login, u"João 🥋 \"q\" \\ / \n"_s);
    EXPECT_EQ(l->senha, u"A"_s);
}

TEST(RecordJson, PhotoBytesKeepTheLowEightBits)
{
    UserInfo u;
    u.photo = {255, -1, 0, 128, -56, 200, 256 + 7};
    EXPECT_EQ(u.GetPhotoBytes(), QByteArray("\xff\xff\x00\x80\xc8\xc8\x07", 7));
    EXPECT_TRUE(UserInfo().GetPhotoBytes().isEmpty());

    auto read = UserInfo::UserInfoFromJSON(QByteArrayView(
        R"({"photo":[ 1 , -2,2147483647,-2147483648 ,0,123456789,1234567890,
                      0 ],"photoDoc":[ ]})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->photo,
              (QList<qint32> {1, -2, 2147483647, -2147483647 - 1, 0, 123456789, 1234567890, 0}));

    UserInfo taken;
    taken.setPhotoBytes(QByteArray("\xff\xd8\x00", 3));
    EXPECT_EQ(taken.photo, (QList<qint32> {255, 216, 0}));
}
