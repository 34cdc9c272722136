// SPDX-License-Identifier: MIT
#include "PanelFixture.h"
#include "PanelSubMenuAtletaController.h"

using namespace Qt::StringLiterals;

namespace {

class PanelSubMenuAtleta : public PanelFixture
{
protected:
    PanelSubMenuAtleta() { install(PanelType::PanelSubMenuAtleta, &ctrl); }

    QStringList shown() const
    {
        return {ctrl.txNome()->text(),    ctrl.txRegZenta()->text(), ctrl.txTipo()->text(),
                ctrl.txCpf()->text(),     ctrl.txNascimento()->text(), ctrl.txSexo()->text(),
                ctrl.txPeso()->text(),    ctrl.txAcademia()->text(), ctrl.txFaixa()->text(),
                ctrl.txGrau()->text(),    ctrl.txAnuidade()->text(), ctrl.txCarencia()->text(),
                ctrl.txEMail()->text(),   ctrl.txCelular()->text()};
    }

    PanelSubMenuAtletaController ctrl;
};

TEST_F(PanelSubMenuAtleta, ShowsTheCurrentRecordAsItStandsEachTime)
{
    UserInfo &u = *DorvelController::userInfo;
    u.nomeCompleto = u"Gabriela Teixeira"_s;
    u.regZENTA = u"ZQ1007"_s;
    u.tipoAtleta = u"arbitro"_s;
    u.numeroCPF = u"123.456.789-09"_s;
    u.dtNascto = u"08/08/1987"_s;
    u.sexo = u"1"_s;
    u.peso = u"59"_s;
    u.academia = u"Academia Tigre Dourado"_s;
    u.corFaixa = u"Amarela"_s;
    u.grau = u"12"_s;
    u.anuidade = u"ANU2025"_s;
    u.carencia = u"30 dias"_s;
    u.email = u"gabi@example.org"_s;
    u.foneNumber = u"11980071021"_s;
    panels.ShowPanel(PanelType::PanelSubMenuAtleta);
    EXPECT_EQ(shown(), (QStringList{u"Gabriela Teixeira"_s, u"ZQ1007"_s, u"Árbitro"_s,
                                    u"123.456.789-09"_s, u"08/08/1987"_s, u"Feminino"_s, u"59 kg"_s,
                                    u"Academia Tigre Dourado"_s, u"Amarela"_s, u"2 Dan"_s, u"2025"_s,
                                    u"30 dias"_s, u"gabi@example.org"_s, u"11980071021"_s}));

    // Another record, mostly empty: nothing of the first one stays on screen.
    u = UserInfo();
    u.nomeCompleto = u"Caio"_s;
    u.sexo = u"0"_s;
    u.anuidade = u"Permanente"_s;
    panels.ShowPanel(PanelType::PanelSubMenuAtleta);
    const QString none = PanelSubMenuAtletaController::kMissing;
    EXPECT_EQ(shown(), (QStringList{u"Caio"_s, none, u"Atleta"_s, none, none, u"Masculino"_s, none,
                                    none, none, none, u"Permanente"_s, none, none, none}));
}

TEST_F(PanelSubMenuAtleta, BackReturnsToThePanelThatOpenedIt)
{
    for (PanelType opener : {PanelType::PanelAtleta, PanelType::PanelAcademiaAtleta}) {
        panels.ShowPanel(opener);
        panels.ShowPanel(PanelType::PanelSubMenuAtleta);
        ctrl.buttonBack()->click();
        EXPECT_EQ(current(), opener);
        EXPECT_TRUE(stands[int(opener)]->panel()->isActive());
        EXPECT_FALSE(ctrl.panel()->isActive());
    }
}

} // namespace
