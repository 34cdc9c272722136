// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// The QR code on the athlete card: the gzip stream of the athlete's identifier, carried as is
// (byte mode, each byte one ISO-8859-1 character, no ECI) so that any reader gets the exact
// stream back and can gunzip it to the identifier.
class QRCodeCreator
{
public:
    static constexpr int imageSize = 1024;
    static constexpr int quietZoneModules = 4;

    // The symbol's modules, row by row from the top; true is dark.
    struct Modules
    {
        int size = 0; // n: modules per side
        std::vector<bool> dark;
        bool at(int x, int y) const { return dark[size_t(y) * size_t(size) + size_t(x)]; }
    };

    // Where the modules land in the picture: module size m and margin p, in pixels.
    struct Geometry
    {
        int n = 0;
        int m = 0;
        int p = 0;
    };
    static Geometry geometryFor(int modules);

    // The 1024 x 1024 black-and-white picture of data's code, opaque RGB32 (what the scene graph
    // shows without converting it), or an RGBA one with logo (if not null) laid over its middle.
    // A new image on every call. Empty when the payload does not fit a symbol.
    static QImage CreateQRCode(const QString &data, const QImage &logo = QImage());

    // The two steps of CreateQRCode, for the card's tests and benchmarks.
    static QByteArray Payload(const QString &data);
    static Modules Encode(const QByteArray &payload);
    // The picture counts its rows from the bottom, the matrix from the top, so the symbol is
    // shown mirrored top to bottom: the bottom pixel row of the picture holds the top cell row.
    static QImage Draw(const Modules &modules);
    // The QImage row (counted from the top, as QImage does) that shows cell row cellRow of the
    // 1024 x 1024 cell matrix (counted from the top). The one place the two counts meet.
    static constexpr int imageRowForCellRow(int cellRow) { return imageSize - 1 - cellRow; }

private:
    static void AddLogoToQRCode(QImage &texturePreview, const QImage &logo);
};
