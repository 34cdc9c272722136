// SPDX-License-Identifier: MIT
#pragma once

#include "TextLabel.h"

#include <QObject>
#include <QStringList>

// One row of the athlete's event history: a date, a description, a classification, a ranking.
class PrefData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TextLabel *textDescricao READ textDescricao CONSTANT)
    Q_PROPERTY(TextLabel *textData READ textData CONSTANT)
    Q_PROPERTY(TextLabel *textClassificacao READ textClassificacao CONSTANT)
    Q_PROPERTY(TextLabel *textRanking READ textRanking CONSTANT)
public:
    explicit PrefData(QObject *parent = nullptr);

    TextLabel *textDescricao() const { return m_textDescricao; }
    TextLabel *textData() const { return m_textData; }
    TextLabel *textClassificacao() const { return m_textClassificacao; }
    TextLabel *textRanking() const { return m_textRanking; }

    // Fields in reply order: date, description, classification, ranking. A field the row lacks
    // shows nothing; fields past the fourth are not the list's.
    void fill(const QStringList &fields);

private:
    TextLabel *m_textDescricao;
    TextLabel *m_textData;
    TextLabel *m_textClassificacao;
    TextLabel *m_textRanking;
};
