// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Reads a QR code from a picture (a camera frame, a card screenshot). Mirrored symbols are read
// too: the card draws its code mirrored top to bottom.
class QRCodeReader
{
public:
    struct Symbol
    {
        QByteArray bytes; // the data exactly as carried, before any character set
        QString text; // the reader's own text rendering of it
        bool mirrored = false;
        bool hasEci = false;
    };

    static std::optional<Symbol> Read(const QImage &image);
    // The athlete identifier a card's code carries: its bytes gunzipped. None for a picture
    // without a code, or with a code that is not a card's.
    static std::optional<QString> ReadIdentifier(const QImage &image, QString *error = nullptr);
};
