// SPDX-License-Identifier: MIT
#include "PanelSubMenuAtletaController.h"

#include "DorvelController.h"
#include "Graduation.h"
#include "PanelAtletaController.h"
#include "PanelsController.h"
#include "UserInfo.h"

using namespace Qt::StringLiterals;

namespace {
QString orMissing(const QString &value)
{
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? PanelSubMenuAtletaController::kMissing : trimmed;
}
} // namespace

PanelSubMenuAtletaController::PanelSubMenuAtletaController(QObject *parent)
    : PanelController(parent)
    , m_buttonBack(new Button(u"Voltar"_s, this))
    , m_txNome(label("txNome"))
    , m_txRegZenta(label("txRegZenta"))
    , m_txTipo(label("txTipo"))
    , m_txCpf(label("txCpf"))
    , m_txNascimento(label("txNascimento"))
    , m_txSexo(label("txSexo"))
    , m_txPeso(label("txPeso"))
    , m_txAcademia(label("txAcademia"))
    , m_txFaixa(label("txFaixa"))
    , m_txGrau(label("txGrau"))
    , m_txAnuidade(label("txAnuidade"))
    , m_txCarencia(label("txCarencia"))
    , m_txEMail(label("txEMail"))
    , m_txCelular(label("txCelular"))
{
    m_buttonBack->setObjectName(u"buttonBack"_s);
    connect(m_buttonBack, &Button::clicked, this,
            &PanelSubMenuAtletaController::onButtonBackClicked);
}

TextLabel *PanelSubMenuAtletaController::label(const char *name)
{
    auto *l = new TextLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

void PanelSubMenuAtletaController::onShown()
{
    DorvelController::CreateUserAcademia();
    const UserInfo &user = *DorvelController::userInfo;
    m_txNome->setText(orMissing(user.nomeCompleto));
    m_txRegZenta->setText(orMissing(user.regZENTA));
    m_txTipo->setText(user.tipoAtleta.trimmed().toUpper() == u"ARBITRO"_s ? u"Árbitro"_s
                                                                          : u"Atleta"_s);
    m_txCpf->setText(orMissing(user.numeroCPF));
    m_txNascimento->setText(orMissing(user.dtNascto));
    m_txSexo->setText(user.sexo == u"0"_s       ? u"Masculino"_s
                          : user.sexo == u"1"_s ? u"Feminino"_s
                                                : kMissing);
    m_txPeso->setText(user.peso.trimmed().isEmpty() ? kMissing : user.peso.trimmed() + u" kg"_s);
    m_txAcademia->setText(orMissing(user.academia));
    m_txFaixa->setText(orMissing(user.corFaixa));
    m_txGrau->setText(
        user.grau.trimmed().isEmpty() ? kMissing : Graduation::text(Graduation::code(user.grau)));
    // The same reading as the athlete panel's, so both screens agree; a short value has no
    // prefix to drop and shows as stored.
    const QString annuity = PanelAtletaController::annuityText(user.anuidade);
    m_txAnuidade->setText(orMissing(annuity.isNull() ? user.anuidade : annuity));
    m_txCarencia->setText(orMissing(user.carencia));
    m_txEMail->setText(orMissing(user.email));
    m_txCelular->setText(orMissing(user.foneNumber));
}

void PanelSubMenuAtletaController::onButtonBackClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->OnButtonCloseClicked();
}
