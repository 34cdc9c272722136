// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The screens of the main scene. The values are the panel indexes of PanelsController and must
// keep this order.
namespace PanelTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(PanelType)

enum class PanelType : qint32 {
    PanelUsageTerms = 0,
    PanelMenuActions,
    PanelLogin,
    PanelLoading,
    PanelAtleta,
    PanelCapturePhoto,
    PanelAcademia,
    PanelAcademiaAtleta,
    PanelCompeticao,
    PanelJoystickFight,
    PanelPagamentoAcademia,
    PanelListaAlunos,
    PanelListaAlunosPag,
    PanelListaAlunosPagaram,
    PanelPagamentoAtletas,
    PanelConhecimentoGub,
    PanelListaAlunosLocalizar,
    PanelSubMenuAtleta,
    PanelClassificacao,
    PanelCartaoAtleta,
    PanelCartaoFrente,
};
Q_ENUM_NS(PanelType)

inline constexpr int kPanelTypeCount = 21;

inline QString panelTypeName(PanelType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<PanelType>().valueToKey(int(type)));
}

inline bool isValidPanelType(int value)
{
    return value >= 0 && value < kPanelTypeCount;
}
} // namespace PanelTypes

using PanelType = PanelTypes::PanelType;
using PanelTypes::kPanelTypeCount;
