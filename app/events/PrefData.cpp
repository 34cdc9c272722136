// SPDX-License-Identifier: MIT
#include "PrefData.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PrefData::PrefData(QObject *parent)
    : QObject(parent)
{
    setObjectName(u"prefTextlist"_s);
}

void PrefData::fill(const QStringList &fields)
{
    m_textData->setText(fields.value(0));
    m_textDescricao->setText(fields.value(1));
    m_textClassificacao->setText(fields.value(2));
    m_textRanking->setText(fields.value(3));
}
