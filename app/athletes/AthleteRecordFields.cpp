// SPDX-License-Identifier: MIT
#include "AthleteRecordFields.h"

#include "AthletesLog.h"
#include "Graduation.h"
#include "UserInfo.h"

#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

InputField *makeField(QObject *owner, const QString &name, bool editable,
                      const QString &placeholder = {})
{
    auto *field = new InputField(owner);
    field->setObjectName(name);
    field->setInteractable(editable);
    field->setPlaceholder(placeholder);
    return field;
}

Toggle *makeToggle(QObject *owner, const QString &name, const QString &text)
{
    auto *toggle = new Toggle(owner);
    toggle->setObjectName(name);
    toggle->setText(text);
    return toggle;
}

ImageView *makeImage(QObject *owner, const QString &name)
{
    auto *image = new ImageView(owner);
    image->setObjectName(name);
    return image;
}

} // namespace

AthleteRecordFields::AthleteRecordFields(QObject *owner)
    : QObject(owner)
    , ifRegZenta(makeField(owner, u"ifRegZenta"_s, false))
    , ifCpfNumero(makeField(owner, u"ifCpfNumero"_s, true))
    , ifDTNascto(makeField(owner, u"ifDTNascto"_s, true))
    , ifAnuidade(makeField(owner, u"ifAnuidade"_s, false))
    , ifNome(makeField(owner, u"ifNome"_s, true))
    , ifGrau(makeField(owner, u"ifGrau"_s, false))
    , ifFaixa(makeField(owner, u"ifFaixa"_s, false))
    , ifCarencia(makeField(owner, u"ifCarencia"_s, false))
    , ifAcademia(makeField(owner, u"ifAcademia"_s, false))
    , ifEMail(makeField(owner, u"ifEMail"_s, true))
    , ifCelPhone(makeField(owner, u"ifCelPhone"_s, true, u"DDD e número"_s))
    , ifPeso(makeField(owner, u"ifPeso"_s, true, u"kg"_s))
    , ifSenha(makeField(owner, u"ifSenha"_s, false))
    , tgMasc(makeToggle(owner, u"tgMasc"_s, u"Masculino"_s))
    , tgFem(makeToggle(owner, u"tgFem"_s, u"Feminino"_s))
    , fotoAtleta(makeImage(owner, u"fotoAtleta"_s))
    , maskCpf(new InputFieldMaskCPF(ifCpfNumero))
    , maskDate(new InputFieldMaskDate(ifDTNascto))
    , maskCelPhone(new InputFieldMaskPhone(ifCelPhone))
{
    ifSenha->setPassword(true);
    // One sex at a time: the pair behaves as a choice of two.
    Toggle *masc = tgMasc;
    Toggle *fem = tgFem;
    QObject::connect(masc, &Toggle::valueChanged, owner,
                     [fem](bool on) { fem->setIsOnWithoutNotify(!on); });
    QObject::connect(fem, &Toggle::valueChanged, owner,
                     [masc](bool on) { masc->setIsOnWithoutNotify(!on); });
}

void AthleteRecordFields::showRecord(const UserInfo &user)
{
    ifRegZenta->setText(user.regZENTA);
    maskCpf->showStored(user.numeroCPF);
    maskDate->showStored(user.dtNascto);
    // Three characters or fewer are only the prefix: there is no annuity to show.
    ifAnuidade->setText(annuityText(user.anuidade));
    ifNome->setText(user.nomeCompleto);
    ifGrau->setText(Graduation::text(Graduation::code(user.grau)));
    ifFaixa->setText(user.corFaixa);
    ifCarencia->setText(user.carencia);
    ifAcademia->setText(user.academia);
    ifEMail->setText(user.email);
    maskCelPhone->showStored(user.foneNumber);
    ifPeso->setText(user.peso);
    ifSenha->setText(user.senha);
    const bool male = user.sexo == u"0"_s;
    tgMasc->setIsOnWithoutNotify(male);
    tgFem->setIsOnWithoutNotify(!male);
}

bool AthleteRecordFields::isEmailAddress(const QString &email)
{
    static const QRegularExpression form(u"^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"_s);
    return form.match(email).hasMatch();
}

QString AthleteRecordFields::writeChecked(UserInfo &user, const SaveMessages &messages) const
{
    const auto byMask = [](const InputFieldMask *mask) {
        return [mask](const QString &value) {
            return mask->holdsStoredForm() || mask->isValidValue(value);
        };
    };
    const struct
    {
        InputField *field;
        QString UserInfo::*member;
        const QString &message;
        std::function<bool(const QString &)> valid;
        const QString &invalid;
    } steps[] = {
        {ifCpfNumero, &UserInfo::numeroCPF, messages.cpf, byMask(maskCpf), messages.cpfInvalid},
        {ifDTNascto, &UserInfo::dtNascto, messages.dtNascto, byMask(maskDate),
         messages.dtNasctoInvalid},
        {ifNome, &UserInfo::nomeCompleto, messages.nome, {}, messages.nome},
        {ifEMail, &UserInfo::email, messages.email, &isEmailAddress, messages.emailInvalid},
        {ifCelPhone, &UserInfo::foneNumber, messages.celular, byMask(maskCelPhone),
         messages.celularInvalid},
        {ifPeso, &UserInfo::peso, messages.peso, {}, messages.peso},
    };
    for (const auto &step : steps) {
        const QString value = step.field->text().trimmed();
        if (value.isEmpty())
            return step.message;
        if (step.valid && !step.valid(value))
            return step.invalid;
        user.*step.member = value;
    }
    if (weightValue(user.peso) < 10)
        return u"O Peso é obrigatório para salvar seu registro e deve ser no mínimo 10 Kg.."_s;
    user.sexo = tgMasc->isOn() ? u"0"_s : u"1"_s;
    return {};
}

QImage AthleteRecordFields::photoOf(const UserInfo &user)
{
    if (user.photo.isEmpty())
        return {};
    QImage photo = QImage::fromData(user.GetPhotoBytes());
    if (photo.isNull())
        qCWarning(lcAthletes) << "the athlete's photo does not decode";
    return photo;
}

QString AthleteRecordFields::annuityText(const QString &anuidade)
{
    if (anuidade == u"Permanente"_s)
        return anuidade;
    if (anuidade.size() > 3)
        return anuidade.mid(3);
    return {};
}

int AthleteRecordFields::weightValue(const QString &peso)
{
    bool ok = false;
    const int value = peso.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}
