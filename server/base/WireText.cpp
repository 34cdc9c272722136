// SPDX-License-Identifier: MIT
#include "WireText.h"

#include "ReplyWords.h"

#include <array>

using namespace Qt::StringLiterals;

namespace WireText {
namespace {

const std::array<QString, 4> &sentinelWords()
{
    // The words and tags the app's transport reads in a reply's whole text.
    static const std::array<QString, 4> words {QString::fromLatin1(ReplyWords::kNotAuthenticated),
                                               QString::fromLatin1(ReplyWords::kUserIdNotFound),
                                               QString::fromLatin1(ReplyWords::kHtmlOpen),
                                               QString::fromLatin1(ReplyWords::kHtmlClose)};
    return words;
}

// Marks the characters that belong to a sentinel word (or an "<html>" tag), which are the only
// ones whose "_" and "<" need changing.
QList<bool> sentinelMask(const QString &text)
{
    QList<bool> mask;
    auto mark = [&](const QString &word) {
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            if (mask.isEmpty())
                mask.resize(text.size(), false);
            for (qsizetype i = 0; i < word.size(); ++i)
                mask[at + i] = true;
        }
    };
    for (const QString &w : sentinelWords())
        mark(w);
    return mask;
}

QString replaceChars(const QString &text, bool listField)
{
    const QList<bool> mask = sentinelMask(text);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool inSentinel = !mask.isEmpty() && mask.at(i);
        if (c == u'&')
            out += QChar(0xFF06);
        else if (c == u'=')
            out += QChar(0xFF1D);
        else if (inSentinel && c == u'_')
            out += QChar(0xFF3F);
        else if (inSentinel && c == u'<')
            out += QChar(0xFF1C);
        else if (listField && c == u'-')
            out += QChar(0x2010);
        else if (listField && c == u'*')
            out += QChar(0x2217);
        else
            out += c;
    }
    return out;
}

} // namespace

QString plain(const QString &text)
{
    return replaceChars(text, false);
}

QString listField(const QString &text)
{
    return replaceChars(text, true);
}

QString list(const QList<QStringList> &rows)
{
    QString out;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += u'-';
            out += listField(row.at(i));
        }
        out += u'*';
    }
    return out;
}

QByteArray jsonString(const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QList<bool> mask = sentinelMask(text);
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    auto escape = [&](char16_t c) {
        out += "\\u00";
        out += hex[(c >> 4) & 0xF];
        out += hex[c & 0xF];
    };
    qsizetype runStart = -1; // a run of non-ASCII text, converted to UTF-8 in one go
    auto flushRun = [&](qsizetype end) {
        if (runStart >= 0)
            out += QStringView(text).sliced(runStart, end - runStart).toUtf8();
        runStart = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80) {
            if (runStart < 0)
                runStart = i;
            continue;
        }
        flushRun(i);
        const bool inSentinel = !mask.isEmpty() && mask.at(i);
        switch (c) {
        case u'"':
            out += "\\\"";
            break;
        case u'\\':
            out += "\\\\";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'&':
        case u'=':
        case u'<':
        case u'>':
            escape(c);
            break;
        default:
            if (c < 0x20 || (inSentinel && c == u'_'))
                escape(c);
            else
                out += static_cast<char>(c);
        }
    }
    flushRun(text.size());
    out += '"';
    return out;
}

} // namespace WireText
