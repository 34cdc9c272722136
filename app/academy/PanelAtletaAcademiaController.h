// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ImageView.h"
#include "InputField.h"
#include "PanelController.h"
#include "Toggle.h"

#include <QImage>

class InputFieldMaskCPF;
class InputFieldMaskDate;
class InputFieldMaskPhone;

// The academy's athlete records: one athlete at a time, moved first, previous, next and last by
// the server's order, found by registration number or name, started anew, and saved with the
// command form of USER_UPDATE. The position is the current record's identifier alone.
class PanelAtletaAcademiaController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonSalvarAtleta READ buttonSalvarAtleta CONSTANT)
    Q_PROPERTY(Button *buttonCapturarFoto READ buttonCapturarFoto CONSTANT)
    Q_PROPERTY(Button *buttonProximoAtleta READ buttonProximoAtleta CONSTANT)
    Q_PROPERTY(Button *buttonAnteriorAtleta READ buttonAnteriorAtleta CONSTANT)
    Q_PROPERTY(Button *buttonUltimoAtleta READ buttonUltimoAtleta CONSTANT)
    Q_PROPERTY(Button *buttonPrimeiroAtleta READ buttonPrimeiroAtleta CONSTANT)
    Q_PROPERTY(Button *buttonLocalizaAtletaNome READ buttonLocalizaAtletaNome CONSTANT)
    Q_PROPERTY(Button *buttonLocalizaAtletaRegZenta READ buttonLocalizaAtletaRegZenta CONSTANT)
    Q_PROPERTY(Button *buttonListaAtletas READ buttonListaAtletas CONSTANT)
    Q_PROPERTY(Button *buttonAdd READ buttonAdd CONSTANT)
    Q_PROPERTY(Button *buttonDetalhes READ buttonDetalhes CONSTANT)
    Q_PROPERTY(InputField *ifRegZenta READ ifRegZenta CONSTANT)
    Q_PROPERTY(InputField *ifCpfNumero READ ifCpfNumero CONSTANT)
    Q_PROPERTY(InputField *ifDTNascto READ ifDTNascto CONSTANT)
    Q_PROPERTY(InputField *ifAnuidade READ ifAnuidade CONSTANT)
    Q_PROPERTY(InputField *ifNome READ ifNome CONSTANT)
    Q_PROPERTY(InputField *ifGrau READ ifGrau CONSTANT)
    Q_PROPERTY(InputField *ifFaixa READ ifFaixa CONSTANT)
    Q_PROPERTY(InputField *ifCarencia READ ifCarencia CONSTANT)
    Q_PROPERTY(InputField *ifAcademia READ ifAcademia CONSTANT)
    Q_PROPERTY(InputField *ifEMail READ ifEMail CONSTANT)
    Q_PROPERTY(InputField *ifCelPhone READ ifCelPhone CONSTANT)
    Q_PROPERTY(InputField *ifPeso READ ifPeso CONSTANT)
    Q_PROPERTY(InputField *ifSenha READ ifSenha CONSTANT)
    Q_PROPERTY(Toggle *tgMasc READ tgMasc CONSTANT)
    Q_PROPERTY(Toggle *tgFem READ tgFem CONSTANT)
    Q_PROPERTY(ImageView *fotoAtleta READ fotoAtleta CONSTANT)
    Q_PROPERTY(QObject *maskCpf READ maskCpf CONSTANT)
    Q_PROPERTY(QObject *maskDate READ maskDate CONSTANT)
    Q_PROPERTY(QObject *maskCelPhone READ maskCelPhone CONSTANT)
public:
    explicit PanelAtletaAcademiaController(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonSalvarAtleta() const { return m_buttonSalvarAtleta; }
    Button *buttonCapturarFoto() const { return m_buttonCapturarFoto; }
    Button *buttonProximoAtleta() const { return m_buttonProximoAtleta; }
    Button *buttonAnteriorAtleta() const { return m_buttonAnteriorAtleta; }
    Button *buttonUltimoAtleta() const { return m_buttonUltimoAtleta; }
    Button *buttonPrimeiroAtleta() const { return m_buttonPrimeiroAtleta; }
    Button *buttonLocalizaAtletaNome() const { return m_buttonLocalizaAtletaNome; }
    Button *buttonLocalizaAtletaRegZenta() const { return m_buttonLocalizaAtletaRegZenta; }
    Button *buttonListaAtletas() const { return m_buttonListaAtletas; }
    Button *buttonAdd() const { return m_buttonAdd; }
    Button *buttonDetalhes() const { return m_buttonDetalhes; }
    InputField *ifRegZenta() const { return m_ifRegZenta; }
    InputField *ifCpfNumero() const { return m_ifCpfNumero; }
    InputField *ifDTNascto() const { return m_ifDTNascto; }
    InputField *ifAnuidade() const { return m_ifAnuidade; }
    InputField *ifNome() const { return m_ifNome; }
    InputField *ifGrau() const { return m_ifGrau; }
    InputField *ifFaixa() const { return m_ifFaixa; }
    InputField *ifCarencia() const { return m_ifCarencia; }
    InputField *ifAcademia() const { return m_ifAcademia; }
    InputField *ifEMail() const { return m_ifEMail; }
    InputField *ifCelPhone() const { return m_ifCelPhone; }
    InputField *ifPeso() const { return m_ifPeso; }
    InputField *ifSenha() const { return m_ifSenha; }
    Toggle *tgMasc() const { return m_tgMasc; }
    Toggle *tgFem() const { return m_tgFem; }
    ImageView *fotoAtleta() const { return m_fotoAtleta; }
    QObject *maskCpf() const;
    QObject *maskDate() const;
    QObject *maskCelPhone() const;
    // Shown when the athlete has no photo, or one that does not decode.
    const QImage &defaultPhoto() const { return m_defaultPhoto; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPrimeiroAtletaClicked();
    Q_INVOKABLE void onButtonAnteriorAtletaClicked();
    Q_INVOKABLE void onButtonProximoAtletaClicked();
    Q_INVOKABLE void onButtonUltimoAtletaClicked();
    Q_INVOKABLE void oButtonLocalizaRegistroRegZENTAClicked();
    Q_INVOKABLE void onButtonLocalizaRegistroRegNomeBCK();
    Q_INVOKABLE void onButtonLocalizaRegistroRegNome();
    Q_INVOKABLE void onButtonAddClicked();
    Q_INVOKABLE void onButtonSalvarAtletaClicked();
    Q_INVOKABLE void onButtonCapturarFotoClicked();
    Q_INVOKABLE void onButtonDetalhesClicked();

protected:
    void onShown() override;

private:
    void showRecord();
    void movimentaRegistro(const QString &mov);
    void loadRecord(const QString &query);
    void salvarUsuario();
    void onUpdateReply(const QString &response);

    Button *m_buttonBack;
    Button *m_buttonSalvarAtleta;
    Button *m_buttonCapturarFoto;
    Button *m_buttonProximoAtleta;
    Button *m_buttonAnteriorAtleta;
    Button *m_buttonUltimoAtleta;
    Button *m_buttonPrimeiroAtleta;
    Button *m_buttonLocalizaAtletaNome;
    Button *m_buttonLocalizaAtletaRegZenta;
    Button *m_buttonListaAtletas;
    Button *m_buttonAdd;
    Button *m_buttonDetalhes;
    InputField *m_ifRegZenta;
    InputField *m_ifCpfNumero;
    InputField *m_ifDTNascto;
    InputField *m_ifAnuidade;
    InputField *m_ifNome;
    InputField *m_ifGrau;
    InputField *m_ifFaixa;
    InputField *m_ifCarencia;
    InputField *m_ifAcademia;
    InputField *m_ifEMail;
    InputField *m_ifCelPhone;
    InputField *m_ifPeso;
    InputField *m_ifSenha;
    Toggle *m_tgMasc;
    Toggle *m_tgFem;
    ImageView *m_fotoAtleta;
    QImage m_defaultPhoto;
    InputFieldMaskCPF *m_maskCpf;
    InputFieldMaskDate *m_maskDate;
    InputFieldMaskPhone *m_maskCelPhone;
};
