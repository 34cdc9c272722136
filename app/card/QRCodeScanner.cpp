// SPDX-License-Identifier: MIT
#include "QRCodeScanner.h"

#include "QRCodeReader.h"
#include "QRUtils.h"

#include <QtConcurrent/QtConcurrentRun>

QRCodeScanner::QRCodeScanner(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<QRScanResult>::finished, this, &QRCodeScanner::onFinished);
}

// A decode still running keeps its own copy of the frame and its result is simply dropped; the
// pool finishes it without anything of ours left to touch.
QRCodeScanner::~QRCodeScanner() = default;

void QRCodeScanner::offer(const QImage &frame)
{
    if (frame.isNull())
        return;
    if (m_busy) {
        m_pending = frame;
        return;
    }
    startDecode(frame);
}

void QRCodeScanner::startDecode(const QImage &frame)
{
    m_busy = true;
    m_watcher.setFuture(QtConcurrent::run(&QRCodeScanner::decode, frame));
}

void QRCodeScanner::onFinished()
{
    const QRScanResult result = m_watcher.future().result();
    m_busy = false;
    if (!m_pending.isNull())
        startDecode(std::exchange(m_pending, QImage()));
    Q_EMIT frameDecoded(result);
}

QRScanResult QRCodeScanner::decode(const QImage &frame)
{
    QRScanResult result;
    const std::optional<QRCodeReader::Symbol> symbol = QRCodeReader::Read(frame);
    if (!symbol)
        return result;
    result.mirrored = symbol->mirrored;
    // A card carries the gzip stream itself, so its first two bytes are gzip's magic number; no
    // text a person would put in a code starts with them.
    if (symbol->bytes.startsWith("\x1f\x8b")) {
        const std::optional<QString> id = QRUtils::Unzip(symbol->bytes);
        result.kind = id ? QRScanResult::Kind::Card : QRScanResult::Kind::BadCard;
        result.text = id.value_or(QString());
        return result;
    }
    result.kind = QRScanResult::Kind::Text;
    result.text = symbol->text;
    return result;
}
