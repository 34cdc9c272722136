// SPDX-License-Identifier: MIT
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QString>

// What one camera frame held.
struct QRScanResult
{
    enum class Kind {
        None, // no QR code in the frame
        Card, // an athlete card's code: `text` is the identifier it carries
        BadCard, // a gzip stream that does not inflate (a damaged or forged card code)
        Text, // any other code: `text` is its content
    };
    Kind kind = Kind::None;
    QString text;
    bool mirrored = false;
};

// Reads QR codes from camera frames on a worker thread. Decoding a frame costs tens of
// milliseconds, far more than a UI frame, so at most one decode runs at a time; frames offered
// meanwhile replace each other and only the newest is read next. Results arrive on the thread
// that owns the scanner.
class QRCodeScanner : public QObject
{
    Q_OBJECT
public:
    explicit QRCodeScanner(QObject *parent = nullptr);
    ~QRCodeScanner() override;

    void offer(const QImage &frame);
    bool isBusy() const { return m_busy; }
    bool hasPendingFrame() const { return !m_pending.isNull(); }

    // The whole reading of one frame; thread-safe (no shared state).
    static QRScanResult decode(const QImage &frame);

Q_SIGNALS:
    void frameDecoded(const QRScanResult &result);

private:
    void startDecode(const QImage &frame);
    void onFinished();

    QFutureWatcher<QRScanResult> m_watcher;
    QImage m_pending;
    bool m_busy = false;
};
