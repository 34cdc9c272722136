// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

class MusicActions : public DemoServerFixture
{
protected:
    static std::string create(Session &s, const QString &name)
    {
        return s.get("?ACTION=SET_ESTABELECIMENTO_MOBILE&USER_ID=" + s.sid()
                     + "&ENT_NAME=" + HttpTestClient::enc(name));
    }
    // As the app sends it: ENT_ID left as the placeholder, SIZE in bytes.
    static std::string upload(Session &s, const std::string &body, std::size_t size)
    {
        return s.client
            .post("?ACTION=SET_MUSICA_LIST&USER_ID=" + s.sid()
                      + "&ENT_ID=%23ENT_ID%23&SIZE=" + std::to_string(size),
                  body)
            .body;
    }
    static std::string byCredentials(Session &s, const char *action, const QString &name,
                                     const QString &login, const QString &senha)
    {
        auto e = HttpTestClient::enc;
        return s.get(std::string("?ACTION=") + action + "&USER_ID=" + s.sid() + "&ENT_NAME="
                     + e(name) + "&ENT_LOGIN=" + e(login) + "&ENT_SENHA=" + e(senha));
    }
    static std::string whatToDo(Session &s)
    {
        return s.get("?ACTION=GET_WHAT_TO_DO&USER_ID=" + s.sid() + "&ENT_ID=%23ENT_ID%23");
    }
    // Asks until the answer differs from `current` (the server repeats a song for a moment,
    // since the app asks at every frame until an answer arrives).
    static std::string nextAnswer(Session &s, const std::string &current)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string r = whatToDo(s);
        while (r == current && std::chrono::steady_clock::now() < deadline)
            r = whatToDo(s);
        return r;
    }
};

const std::string kSongs
    = "[{\"path\":\"/storage/emulated/0/Music/Artist - Song.mp3\",\"nome\":\"Artist - Song.mp3\"},"
      "{\"path\":\"/sdcard/Rock & Roll.mp3\",\"nome\":\"Rock & Roll.mp3\"},"
      "{\"path\":\"/sdcard/Canção.mp3\",\"nome\":\"Canção.mp3\"}]";

} // namespace

TEST_F(MusicActions, CreateUploadFindPlayInOrderAndDelete)
{
    Session anonymousOwner = anonymous();
    EXPECT_EQ(create(anonymousOwner, u"Festa"_s),
              "STATUS=FAIL&ERROR=é preciso entrar no sistema antes de criar um evento");

    Session owner = loggedIn(u"ZQ1010"_s, u"atleta123"_s, "TIPO_ATLETA");
    EXPECT_EQ(create(owner, u"  "_s), "STATUS=FAIL&ERROR=o nome do evento está vazio");
    const std::string created = create(owner, u"Festa Junina"_s);
    ASSERT_EQ(HttpTestClient::field(created, "STATUS"), "SUCCESS") << created;
    EXPECT_EQ(create(owner, u"festa junina "_s),
              "STATUS=FAIL&ERROR=você já tem um evento com esse nome");

    EXPECT_EQ(upload(owner, kSongs, kSongs.size() - 1), "STATUS=FAIL&ERROR=READ_ERROR");
    EXPECT_EQ(upload(owner, "{\"path\":1}", 10), "STATUS=FAIL&ERROR=Lista de músicas inválida");
    EXPECT_EQ(upload(owner, "[{\"nome\":\"x\"}]", 14),
              "STATUS=FAIL&ERROR=Lista de músicas inválida");
    // A path with "&" cannot reach the device unchanged in a reply: kept, but not played.
    EXPECT_EQ(upload(owner, kSongs, kSongs.size()),
              "STATUS=SUCCESS&TOTAL_MUSICAS=3&TOTAL_MUSICAS_HABILITADAS=2");

    Session player = anonymous();
    const std::string none = "STATUS=FAIL&ERROR=Nenhum evento criado ou encontrado nesta sessão";
    EXPECT_EQ(whatToDo(player), none);
    const std::string notFound = "STATUS=FAIL&ERROR=Nome, login ou senha não conferem";
    EXPECT_EQ(byCredentials(player, "GET_ESTABELECIMENTO_MOBILE", u"Festa Junina"_s, u"ZQ1010"_s,
                            u"errada"_s),
              notFound);
    EXPECT_EQ(byCredentials(player, "GET_ESTABELECIMENTO_MOBILE", u"Festa Junina"_s, u"ZQ1012"_s,
                            u"atleta123"_s),
              notFound);
    EXPECT_EQ(byCredentials(player, "GET_ESTABELECIMENTO_MOBILE", u"FESTA JUNINA"_s, u"ZQ1010"_s,
                            u"atleta123"_s),
              "STATUS=SUCCESS&ENT_ID=" + HttpTestClient::field(created, "ENT_ID")
                  + "&TOTAL_MUSICAS=3&TOTAL_MUSICAS_HABILITADAS=2");

    const std::string first = whatToDo(player);
    EXPECT_EQ(
        first,
        "STATUS=SUCCESS&DO_IT=PLAY&DO_IT_ID=1&MUSICA=/storage/emulated/0/Music/Artist - Song.mp3");
    EXPECT_EQ(whatToDo(player), first)
        << "a question in flight for the same song gets the same song";
    const std::string second = nextAnswer(player, first);
    EXPECT_EQ(second, "STATUS=SUCCESS&DO_IT=PLAY&DO_IT_ID=3&MUSICA=/sdcard/Canção.mp3");
    EXPECT_EQ(nextAnswer(player, second), "STATUS=SUCCESS&DO_IT=WAIT");
    EXPECT_EQ(player.get("?ACTION=SET_TO_DO_IT&USER_ID=" + player.sid()
                         + "&ENT_ID=%23ENT_ID%23&DO_IT_ID=3"),
              "STATUS=SUCCESS");
    EXPECT_EQ(player.get("?ACTION=SET_TO_DO_IT&USER_ID=" + player.sid()
                         + "&ENT_ID=%23ENT_ID%23&DO_IT_ID="),
              "STATUS=FAIL&ERROR=Comando inválido");

    // A new upload starts the list again.
    EXPECT_EQ(HttpTestClient::field(upload(owner, kSongs, kSongs.size()), "STATUS"), "SUCCESS");
    EXPECT_EQ(HttpTestClient::field(whatToDo(player), "DO_IT_ID"), "1");

    EXPECT_EQ(byCredentials(player, "DEL_ESTABELECIMENTO_MOBILE", u"Festa Junina"_s, u"ZQ1010"_s,
                            u"nada"_s),
              notFound);
    EXPECT_EQ(byCredentials(player, "DEL_ESTABELECIMENTO_MOBILE", u"Festa Junina"_s, u"ZQ1010"_s,
                            u"atleta123"_s),
              "STATUS=SUCCESS");
    EXPECT_EQ(whatToDo(owner), none) << "the creator's session loses the deleted event too";
    EXPECT_EQ(upload(owner, kSongs, kSongs.size()), none);
}

TEST_F(MusicActions, AcademyEventsAreFoundWithTheAcademyLogin)
{
    Session owner = loggedIn(u"98.765.432/0001-98"_s, u"academia123"_s, "TIPO_ACADEMIA");
    ASSERT_EQ(HttpTestClient::field(create(owner, u"Treino & Música = 100%"_s), "STATUS"),
              "SUCCESS");
    EXPECT_EQ(upload(owner, "[]", 2), "STATUS=SUCCESS&TOTAL_MUSICAS=0&TOTAL_MUSICAS_HABILITADAS=0");
    Session player = anonymous();
    const std::string found
        = byCredentials(player, "GET_ESTABELECIMENTO_MOBILE", u"Treino & Música = 100%"_s,
                        u"98765432000198"_s, u"academia123"_s);
    EXPECT_EQ(HttpTestClient::field(found, "TOTAL_MUSICAS"), "0") << found;
    EXPECT_EQ(whatToDo(player), "STATUS=SUCCESS&DO_IT=WAIT");
    EXPECT_EQ(player.client.get("?ACTION=SET_MUSICA_LIST&USER_ID=" + player.sid() + "&SIZE=2").body,
              "STATUS=FAIL&ERROR=A lista vai no corpo de um POST");
}
