// SPDX-License-Identifier: MIT
#include "PrefData.h"

using namespace Qt::StringLiterals;

namespace {
TextLabel *makeLabel(QObject *parent, const QString &name)
{
    auto *label = new TextLabel(parent);
    label->setObjectName(name);
    return label;
}
} // namespace

PrefData::PrefData(QObject *parent)
    : QObject(parent)
    , m_textDescricao(makeLabel(this, u"textDescricao"_s))
    , m_textData(makeLabel(this, u"textData"_s))
    , m_textClassificacao(makeLabel(this, u"textClassificacao"_s))
    , m_textRanking(makeLabel(this, u"textRanking"_s))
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
