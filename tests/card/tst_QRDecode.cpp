// SPDX-License-Identifier: MIT
#include "QRCodeCreator.h"
#include "QRCodeReader.h"
#include "QRUtils.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString ids[] = {u"104233"_s, u"0"_s, u""_s, u"PR-0042/2023 João"_s};
}

TEST(QRDecode, ZxingReadsTheExactGzipStreamBack)
{
    for (const QString &id : ids) {
        const QImage img = QRCodeCreator::CreateQRCode(id);
        const auto symbol = QRCodeReader::Read(img);
        ASSERT_TRUE(symbol) << id.toStdString();
        EXPECT_EQ(symbol->bytes, QRUtils::Zip(id));
        EXPECT_EQ(symbol->bytes.left(2), QByteArray("\x1f\x8b"));
        EXPECT_FALSE(symbol->hasEci);
        EXPECT_TRUE(symbol->mirrored); // the card draws it mirrored top to bottom
        EXPECT_EQ(QRCodeReader::ReadIdentifier(img), id);

        // A camera sees the card smaller, turned and on a grey background.
        QImage photo(700, 800, QImage::Format_RGB32);
        photo.fill(QColor(90, 90, 90));
        const QImage small = img.scaled(400, 400).transformed(QTransform().rotate(90));
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                photo.setPixel(150 + x, 200 + y, small.pixel(x, y));
        EXPECT_EQ(QRCodeReader::ReadIdentifier(photo), id);
    }
}

TEST(QRDecode, NoCodeOrAForeignCode)
{
    QImage blank(300, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QString error;
    EXPECT_FALSE(QRCodeReader::ReadIdentifier(blank, &error));
    EXPECT_EQ(error, u"no QR code found"_s);
    EXPECT_FALSE(QRCodeReader::Read(QImage()));
}

TEST(QRDecode, ZbarimgReadsItToo)
{
    const QString zbarimg = qEnvironmentVariable("DORVEL_ZBARIMG");
    if (zbarimg.isEmpty() || zbarimg.endsWith(u"NOTFOUND"_s)) {
        // CI installs zbar-tools, so a missing decoder there is a broken set-up, not a skip.
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "zbarimg (zbar-tools) missing in CI";
        GTEST_SKIP() << "zbarimg (zbar-tools) not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &id : ids) {
        const QString png = dir.filePath(u"card.png"_s);
        ASSERT_TRUE(QRCodeCreator::CreateQRCode(id).save(png));
        QProcess zbar;
        // --raw: data only; -Sbinary: the symbol's bytes, with no character set conversion.
        zbar.start(zbarimg, {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, png});
        ASSERT_TRUE(zbar.waitForFinished(60'000));
        ASSERT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().toStdString();
        const QByteArray bytes = zbar.readAllStandardOutput();
        EXPECT_EQ(bytes, QRUtils::Zip(id));
        EXPECT_EQ(QRUtils::Unzip(bytes), id);
    }
}
