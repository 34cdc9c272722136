// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"
#include "CardDesigns.h"
#include "DorvelController.h"
#include "PanelCartaoAtletaController.h"
#include "PanelCartaoFrenteController.h"
#include "PanelsController.h"
#include "QRCodeReader.h"
#include "UserInfo.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CardPanels : public ::testing::Test
{
protected:
    CardPanels()
    {
        DorvelController::userInfo = std::make_shared<UserInfo>();
        user().id = u"1017"_s;
        user().regZENTA = u"ZQ1017"_s;
        user().nomeCompleto = u"Quésia Duarte Melo"_s;
        user().grau = u"1"_s;
        panels.setPanel(PanelType::PanelLogin, login.panel());
        panels.setPanel(PanelType::PanelCartaoAtleta, back.panel());
        panels.setPanel(PanelType::PanelCartaoFrente, front.panel());
        env.loop.advanceFrames(1);
    }
    static UserInfo &user() { return *DorvelController::userInfo; }
    void showBack() { panels.ShowPanel(PanelType::PanelCartaoAtleta); }
    void showFront() { panels.ShowPanel(PanelType::PanelCartaoFrente); }

    AppTestEnv env;
    PanelsController panels;
    PanelController login;
    PanelCartaoAtletaController back;
    PanelCartaoFrenteController front;
};

TEST_F(CardPanels, TheDataSideShowsTheRecord)
{
    const struct
    {
        QString grau, anuidade, sexo;
        QString grauText, anuidadeText, sexoText;
    } cases[] = {
        {u"11"_s, u"Permanente"_s, u"0"_s, u"1º Dan"_s, u"Permanente"_s, u"Masculino"_s},
        {u"19"_s, u"ANU2025"_s, u"1"_s, u"9º Dan"_s, u"2025"_s, u"Feminino"_s},
        // Three characters leave the annuity as the last showing left it.
        {u"21"_s, u"ANU"_s, u""_s, u"1º Pon"_s, u"2025"_s, u"Feminino"_s},
        {u"29"_s, u"ANU"_s, u"M"_s, u"9º Pon"_s, u"2025"_s, u"Feminino"_s},
        {u"20"_s, u"2024"_s, u"0"_s, u"20º Gub"_s, u"4"_s, u"Masculino"_s},
        {u"x"_s, u"2024"_s, u"0 "_s, u"0º Gub"_s, u"4"_s, u"Feminino"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grau.toStdString());
        user().grau = c.grau;
        user().anuidade = c.anuidade;
        user().sexo = c.sexo;
        showBack();
        EXPECT_EQ(back.ifGrau()->text(), c.grauText);
        EXPECT_EQ(back.ifAnuidade()->text(), c.anuidadeText);
        EXPECT_EQ(back.ifSexo()->text(), c.sexoText);
        EXPECT_EQ(back.ifNome()->text(), u"Quésia Duarte Melo"_s);
        EXPECT_EQ(user().grau, c.grau);
        panels.ShowPanel(PanelType::PanelLogin);
    }
}

TEST_F(CardPanels, TheFrontChoosesLayoutColourAndBackgroundByGraduation)
{
    const QList<QColor> belts = CardDesigns::beltColours();
    ASSERT_EQ(belts.size(), 11);
    ASSERT_EQ(front.cartao.size(), 16);
    const struct
    {
        int grau;
        bool white;
        int colour; // entry of corFaixa, white layout
        bool blackEnd; // the stripe ends in black
        QString degree;
        int background; // entry of cartao, black-belt layout
    } cases[] = {
        {1, true, 1, true, u"1º"_s, -1},     {2, true, 2, false, u"2º"_s, -1},
        {10, true, 10, false, u"10º"_s, -1}, {0, true, 0, false, u"0º"_s, -1},
        {11, true, 0, false, u"1º"_s, -1},   {12, true, 0, false, u"2º"_s, -1},
        {13, true, 0, false, u"3º"_s, -1},   {14, false, 0, false, {}, 1},
        {19, false, 0, false, {}, 6},        {20, false, 0, false, {}, 6},
        {21, false, 0, false, {}, 7},        {29, false, 0, false, {}, 15},
        {-3, true, 0, false, u"0º"_s, -1},   {45, false, 0, false, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grau);
        user().grau = QString::number(c.grau);
        front.txtGub()->setText(u"antes"_s);
        showFront();
        EXPECT_EQ(front.cartaoBranca()->isVisible(), c.white);
        EXPECT_EQ(front.panel4()->isVisible(), !c.white);
        if (c.white) {
            EXPECT_EQ(front.gradienteCorFaixa()->startColor(), belts.at(c.colour));
            EXPECT_EQ(front.gradienteCorFaixa()->endColor(),
                      c.blackEnd ? QColor(Qt::black) : belts.at(c.colour));
            EXPECT_EQ(front.txtGub()->text(), c.degree);
            EXPECT_EQ(front.txNomeBranca()->text(), u"Quésia Duarte Melo"_s);
            EXPECT_EQ(front.txRegZentaBranca()->text(), u"ZQ1017"_s);
        } else {
            EXPECT_EQ(front.cartaoResto()->image(), front.cartao.at(c.background));
            EXPECT_EQ(front.txtGub()->text(), u"antes"_s);
            EXPECT_EQ(front.txNome()->text(), u"Quésia Duarte Melo"_s);
        }
        panels.ShowPanel(PanelType::PanelLogin);
    }
}

TEST_F(CardPanels, EveryShowingRebuildsTheCodeOfTheIdentifierAndKeepsTheScreenBright)
{
    showBack();
    EXPECT_TRUE(env.device.fullBrightness);
    const QImage first = back.imageQrCode()->image();
    EXPECT_EQ(first.size(), QSize(1024, 1024));
    EXPECT_EQ(QRCodeReader::ReadIdentifier(first), u"1017"_s);
    EXPECT_FALSE(back.fotoAtleta()->hasImage());

    back.buttonAtleta()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelCartaoFrente);
    EXPECT_TRUE(env.device.fullBrightness);
    // One image in both views of the front.
    EXPECT_EQ(front.imageQrCode0()->image().cacheKey(), front.imageQrCode1()->image().cacheKey());
    EXPECT_EQ(QRCodeReader::ReadIdentifier(front.imageQrCode1()->image()), u"1017"_s);

    user().id = u"2002"_s;
    front.buttonAtleta()->click();
    EXPECT_NE(back.imageQrCode()->image().cacheKey(), first.cacheKey());
    EXPECT_EQ(QRCodeReader::ReadIdentifier(back.imageQrCode()->image()), u"2002"_s);

    back.buttonBack()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelLogin);
    EXPECT_FALSE(env.device.fullBrightness);
    showFront();
    front.buttonBack()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelLogin);
    EXPECT_FALSE(env.device.fullBrightness);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
