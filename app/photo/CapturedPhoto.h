// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// The steps after the turn: the block of the turned camera picture that becomes the athlete's
// photo, and its JPEG file.
class CapturedPhoto
{
public:
    static constexpr int kJpegQuality = 75;
    // The photo travels as JSON numbers (about 3.6 bytes on the wire per JPEG byte) over a phone
    // link and is held in every athlete record; the federation's records are sized for a photo
    // of about 60 kB. A camera of more than 640 x 480 would give several times that, so the
    // block is brought down to this many pixels on its longer side first...
    static constexpr int kMaxSide = 640;
    // ...and a picture that still encodes larger (fine noise, a badly lit sensor) is encoded
    // again at lower qualities until it fits.
    static constexpr qsizetype kMaxJpegBytes = 150000;

    // bw = 0.75 x width, rounded half to even; bh = height; the block whose lower-left corner is
    // ((width - bw) / 2, (height - bh) / 2), in RGB without alpha (transparent black is black).
    static QImage cropBlock(const QImage &turned);
    // cropBlock(RotateImage(frame as RGB, angle)) in one pass over the frame, pixel for pixel
    // the same, without the turned picture in between.
    static QImage turnedBlock(const QImage &frame, int angle);
    static int blockWidth(int width);

    // The JPEG file of `block`, at kJpegQuality unless the limits above require otherwise;
    // empty if the encoder fails.
    static QByteArray encodeJpeg(const QImage &block);
};
