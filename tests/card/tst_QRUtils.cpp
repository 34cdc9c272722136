// SPDX-License-Identifier: MIT
#include "QRUtils.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(QRUtils, ZipIsAGzipStreamThatUnzipsBack)
{
    QString longText;
    for (int i = 0; i < 3000; ++i)
        longText += QChar(u'a' + i % 26);
    for (const QString &text : {u""_s, u"7"_s, u"104233"_s, u"João 🥋 Çé"_s, longText}) {
        const QByteArray z = QRUtils::Zip(text);
        ASSERT_GE(z.size(), 18) << text.toStdString(); // header and trailer at least
        EXPECT_EQ(quint8(z[0]), 0x1F);
        EXPECT_EQ(quint8(z[1]), 0x8B);
        EXPECT_EQ(quint8(z[2]), 8); // deflate
        QString error;
        EXPECT_EQ(QRUtils::Unzip(z, &error), text) << error.toStdString();
    }
}

TEST(QRUtils, UnzipRejectsWhatIsNotOneCompleteStream)
{
    const QByteArray good = QRUtils::Zip(u"104233"_s);
    QByteArray corrupt = good;
    corrupt[12] = char(corrupt[12] ^ 0x55);
    QByteArray badCrc = good;
    badCrc[good.size() - 6] = char(badCrc[good.size() - 6] ^ 1);
    const QByteArray bomb = QRUtils::Zip(QString(2'000'000, u'0'));

    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {{"empty", {}},
                 {"notGzip", "104233"},
                 {"headerOnly", good.left(10)},
                 {"truncated", good.left(good.size() - 3)},
                 {"corrupt", corrupt},
                 {"badCrc", badCrc},
                 {"trailingBytes", good + "x"},
                 {"bomb", bomb}};
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(QRUtils::Unzip(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    EXPECT_TRUE(QRUtils::Unzip(bomb, nullptr, 4'000'000));
}

TEST(QRUtils, CopyToCopiesEverythingInChunks)
{
    QByteArray data(10'000, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char &c : data)
        c = char(rng.bounded(256));
    QBuffer src(&data);
    src.open(QIODevice::ReadOnly);
    src.seek(100); // "remaining bytes" only
    QByteArray out;
    QBuffer dest(&out);
    dest.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QRUtils::CopyTo(src, dest));
    EXPECT_EQ(out, data.mid(100));
}

TEST(QRUtils, TextAndUtf8)
{
    EXPECT_EQ(QRUtils::StringToByteArray(u"ção"_s), QByteArray("\xc3\xa7\xc3\xa3o"));
    EXPECT_EQ(QRUtils::ByteArrayToString(QByteArray("\xc3\xa7\xc3\xa3o")), u"ção"_s);
    EXPECT_EQ(QRUtils::ByteArrayToString(QByteArray("\x1f\x8b")), u"\x1f\uFFFD"_s);
}
