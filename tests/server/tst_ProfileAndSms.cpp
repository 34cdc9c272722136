// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include "AcademiaInfo.h"
#include "UserInfo.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString kHostile = u"Zé \"& Filhos\" = 100% -*# <html> USER_NOT_AUTHENTICATE \\ ç"_s;

class ProfileAndSms : public DemoServerFixture
{
protected:
    static QByteArray jpeg(int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "JPEG", 75);
        return out;
    }
    static std::string upload(Session &s, const QByteArray &body, qsizetype size = -1)
    {
        return s.client
            .post("?ACTION=USER_UPDATE_FOTO&USER_ID=" + s.sid()
                      + "&SIZE=" + std::to_string(size < 0 ? body.size() : size)
                      + "&GSON_USER=%23GSON_USER%23",
                  body.toStdString())
            .body;
    }
    static std::optional<UserInfo> login(Session &s, const char *login)
    {
        const std::string r = s.get("?ACTION=USER_LOGIN&USER_ID=" + s.sid() + "&LOGIN=" + login
                                    + "&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1");
        QString error;
        auto u = UserInfo::UserInfoFromJSON(QByteArrayView(HttpTestClient::field(r, "FILIADO")),
                                            &error);
        EXPECT_TRUE(u) << qPrintable(error) << " in " << r.substr(0, 200);
        return u;
    }
    static QString lastOutboxLine()
    {
        QFile f(smsOutboxPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> lines = f.readAll().split('\n');
        return lines.size() >= 2 ? QString::fromUtf8(lines.at(lines.size() - 2)) : QString();
    }
};

} // namespace

TEST_F(ProfileAndSms, TheAppsReadersTakeWhatTheServerWrites)
{
    Session academy = loggedIn(u"12.345.678/0001-95"_s, u"academia123"_s, "TIPO_ACADEMIA");
    auto e = HttpTestClient::enc;
    ASSERT_EQ(academy.get("?ACTION=ACADEMIA_UPDATE&USER_ID=" + academy.sid()
                          + "&NOME_FANTASIA=" + e(kHostile)
                          + "&ACADEMIA_ID=1&CPF_NUMERO=12.345.678%2F0001-95&E_MAIL=&N_CELULAR=&WEB_"
                            "SITE=&LATITUDE=&LONGITUDE="),
              "STATUS=SUCCESS");
    const std::string reply
        = academy.get("?ACTION=USER_LOGIN&USER_ID=" + academy.sid()
                      + "&LOGIN=12345678000195&SENHA=academia123&TIPO=TIPO_ACADEMIA&ESTADO=1");
    QString error;
    const auto a = AcademiaInfo::AcademiaInfoFromJSON(
        QByteArrayView(HttpTestClient::field(reply, "ACADEMIA")), &error);
    ASSERT_TRUE(a) << qPrintable(error);
    EXPECT_EQ(a->nomeFantasia, kHostile);

    // An athlete of that academy carries the academy's name in his record.
    Session athlete = anonymous();
    const auto u = login(athlete, "ZQ1001");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->academia, kHostile);
    EXPECT_EQ(u->senha, QString());
    EXPECT_FALSE(u->photo.isEmpty());
}

TEST_F(ProfileAndSms, PhotoUploadReplacesOnlyThePhoto)
{
    Session s = anonymous();
    auto record = login(s, "ZQ1005");
    ASSERT_TRUE(record);
    const QByteArray photo = jpeg(480, 480);
    record->setPhotoBytes(photo);
    record->tipoAtleta = u"ARBITRO"_s; // the upload must not promote anyone
    record->nomeCompleto = u"Outro Nome"_s;
    EXPECT_EQ(upload(s, record->toJsonUtf8()), "STATUS=SUCCESS");

    Session again = anonymous();
    const auto stored = login(again, "ZQ1005");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetPhotoBytes(), photo);
    EXPECT_EQ(stored->tipoAtleta, u"ATLETA"_s);
    EXPECT_EQ(stored->nomeCompleto, u"Eduarda Pinto Nunes"_s);
}

TEST_F(ProfileAndSms, PhotoUploadRefusals)
{
    Session s = anonymous();
    auto own = login(s, "ZQ1009");
    ASSERT_TRUE(own);
    own->setPhotoBytes(jpeg(64, 64));
    UserInfo other = *own;
    other.id = u"11"_s;
    UserInfo notJpeg = *own;
    notJpeg.setPhotoBytes("GIF89a not a jpeg");
    UserInfo noPhoto = *own;
    noPhoto.photo.clear();

    EXPECT_EQ(upload(s, own->toJsonUtf8(), own->toJsonUtf8().size() - 1),
              "STATUS=FAIL&ERROR=READ_ERROR");
    EXPECT_EQ(upload(s, other.toJsonUtf8()),
              "STATUS=FAIL&ERROR=Um atleta só pode alterar a própria foto");
    EXPECT_EQ(upload(s, notJpeg.toJsonUtf8()),
              "STATUS=FAIL&ERROR=A foto não é uma imagem JPEG válida");
    EXPECT_EQ(upload(s, noPhoto.toJsonUtf8()), "STATUS=FAIL&ERROR=O registro não traz foto");
    EXPECT_EQ(upload(s, "{\"id\":\"9\",\"photo\":[1,2"),
              "STATUS=FAIL&ERROR=Registro do filiado inválido");
    EXPECT_EQ(
        s.get("?ACTION=USER_UPDATE_FOTO&USER_ID=" + s.sid() + "&SIZE=0&GSON_USER=%23GSON_USER%23"),
        "STATUS=FAIL&ERROR=A foto vai no corpo de um POST");
    Session nobody = anonymous();
    EXPECT_EQ(upload(nobody, own->toJsonUtf8()),
              "STATUS=FAIL&ERROR=É preciso entrar no sistema antes de gravar");

    Session academy = loggedIn(u"98.765.432/0001-98"_s, u"academia123"_s, "TIPO_ACADEMIA");
    EXPECT_EQ(upload(academy, own->toJsonUtf8()),
              "STATUS=FAIL&ERROR=Atleta não pertence a esta academia");
}

TEST_F(ProfileAndSms, SmsCodeGoesToTheOutboxAndIsCheckedWithLimitedTries)
{
    Session s = loggedIn(u"ZQ1003"_s, u"atleta123"_s, "TIPO_ATLETA");
    auto request = [&](const QString &phone) {
        return s.get("?ACTION=SMS_REQUEST&USER_ID=" + s.sid()
                     + "&PHONE_NUMBER=" + HttpTestClient::enc(phone));
    };
    auto confirm = [&](const QString &phone, const QString &code) {
        return s.get("?ACTION=SMS_CONFIRMATION&USER_ID=" + s.sid()
                     + "&PHONE_NUMBER=" + HttpTestClient::enc(phone)
                     + "&CONFIRMATION_CODE=" + HttpTestClient::enc(code));
    };
    const QString phone = u"(11) 98765-4321"_s;
    const std::string sent = request(phone);
    ASSERT_EQ(HttpTestClient::field(sent, "STATUS"), "SUCCESS") << sent;
    const QString line = lastOutboxLine();
    const auto m = QRegularExpression(u"^\\+5511987654321 (\\d{6})$"_s).match(line);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(line);
    const QString code = m.captured(1);
    EXPECT_NE(QString::fromStdString(HttpTestClient::field(sent, "CODE")), code)
        << "the reply must not give the code away";

    EXPECT_EQ(request(phone),
              "STATUS=FAIL&ERROR=Aguarde alguns segundos antes de pedir outro código");
    const QString wrong = code == u"000000"_s ? u"111111"_s : u"000000"_s;
    EXPECT_EQ(confirm(u"11987654321"_s, wrong), "STATUS=FAIL&ERROR=Código incorreto");
    EXPECT_EQ(confirm(u"11987654321"_s, code), "STATUS=SUCCESS");
    EXPECT_EQ(confirm(phone, code), "STATUS=FAIL&ERROR=Nenhum código pendente para este número");

    // Guessing ends after five wrong tries, even for the right code.
    const QString other = u"(21) 99999-0000"_s;
    ASSERT_EQ(HttpTestClient::field(request(other), "STATUS"), "SUCCESS");
    const QString otherCode = lastOutboxLine().section(u' ', -1);
    const QString otherWrong = otherCode == u"000000"_s ? u"111111"_s : u"000000"_s;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(confirm(other, otherWrong), "STATUS=FAIL&ERROR=Código incorreto");
    EXPECT_EQ(confirm(other, otherCode),
              "STATUS=FAIL&ERROR=Tentativas esgotadas; peça um novo código");

    EXPECT_EQ(request(u"123"_s), "STATUS=FAIL&ERROR=Número de telefone inválido");
    Session stale {client(), u"0123456789abcdef0123456789abcdef"_s};
    EXPECT_EQ(stale.get("?ACTION=SMS_REQUEST&USER_ID=" + stale.sid() + "&PHONE_NUMBER=11987654321"),
              "STATUS=USER_NOT_AUTHENTICATE&ERROR=Sessão inexistente ou expirada");
}
