// SPDX-License-Identifier: MIT
#pragma once

#include "DialogProbe.h"
#include "FrameLoop.h"
#include "InputField.h"
#include "InputFieldMask.h"
#include "MessageDialog.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

// A field with one mask on it, set up by the first frame as in a running panel. Records what
// the callback was told and which dialogs opened.
class MaskFixture : public ::testing::Test
{
protected:
    void TearDown() override { qDeleteAll(DialogProbe::dialogs()); }

    template<typename Mask> Mask *attach(bool withCallback = true)
    {
        auto *mask = new Mask(&field);
        if (withCallback)
            mask->onValidationFinished = [this](bool value) { results.append(value); };
        loop.advanceFrames(1);
        return mask;
    }

    // Typing one character at a time, as the view writes the model.
    void type(const QString &text)
    {
        for (qsizetype i = 1; i <= text.size(); ++i)
            field.setText(text.left(i));
    }

    QString shown(const InputFieldMask *mask) const { return mask->textMask()->text(); }

    // The texts of the dialogs opened so far; checks title and button of each.
    QStringList dialogTexts() const
    {
        QStringList texts;
        for (MessageDialog *d : DialogProbe::dialogs()) {
            EXPECT_EQ(DialogProbe::dialogTitle(d), QStringLiteral("DorvelSystem"));
            EXPECT_EQ(d->textButtonOk()->text(), QStringLiteral("Ok"));
            texts.append(DialogProbe::dialogText(d));
        }
        return texts;
    }

    ManualFrameLoop loop;
    InputField field;
    QList<bool> results;
};
