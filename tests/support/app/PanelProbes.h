// SPDX-License-Identifier: MIT
#pragma once

#include "InputField.h"
#include "InputFieldMask.h"
#include "TextLabel.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSize>

#include <gtest/gtest.h>

// What the panel tests feed a panel and read back off it, the same for every panel.

// The display form a field's mask shows over it, or "<no mask>" when the field has none.
inline QString maskText(const InputField *field)
{
    const auto *mask = field->findChild<InputFieldMask *>();
    return mask && mask->textMask() ? mask->textMask()->text() : QStringLiteral("<no mask>");
}

// A picture of one colour as the JPEG bytes a record's photo holds; its size is what a panel
// that shows it must report.
inline QByteArray jpegOf(QSize size, QColor colour = Qt::red)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buf, "JPEG"));
    return bytes;
}
