// SPDX-License-Identifier: MIT
#pragma once

#include "ModelProperty.h"
#include "TextLabel.h"

#include <QObject>
#include <QStringList>

// One row of the athlete's event history: a date, a description, a classification, a ranking.
class PrefData : public QObject
{
    Q_OBJECT
    DORVEL_MODEL(TextLabel, textDescricao)
    DORVEL_MODEL(TextLabel, textData)
    DORVEL_MODEL(TextLabel, textClassificacao)
    DORVEL_MODEL(TextLabel, textRanking)
public:
    explicit PrefData(QObject *parent = nullptr);

    // Fields in reply order: date, description, classification, ranking. A field the row lacks
    // shows nothing; fields past the fourth are not the list's.
    void fill(const QStringList &fields);
};
