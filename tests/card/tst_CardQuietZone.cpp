// SPDX-License-Identifier: MIT
// The card's codes as drawn on screen: a reader needs the white quiet zone around the symbol,
// so each code must show at least 4 modules of it on every side, inside the window and not
// covered or cut by anything around it.
#include "AppJourney.h"
#include "DorvelController.h"
#include "QRCodeCreator.h"
#include "QmlHarness.h"
#include "UserInfo.h"

#include <climits>

#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

struct Margins
{
    double left = 0, right = 0, top = 0, bottom = 0;
};

// The white band around the dark modules of the code drawn in `item`, in modules, measured on
// the window's own pixels.
Margins quietZoneOnScreen(const QImage &shot, QQuickItem *item, int modules)
{
    const qreal dpr = shot.devicePixelRatio();
    const QRect r
        = QRectF(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).topLeft() * dpr,
                 QSizeF(item->width(), item->height()) * dpr)
              .toAlignedRect()
              .intersected(shot.rect());
    auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 100; };
    auto white = [&](int x, int y) { return qGray(shot.pixel(x, y)) > 230; };
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (dark(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    const double module = double(x1 - x0 + 1) / modules;
    // How far the white goes from the symbol's edge, over the symbol's whole length, before
    // something else or the window's edge.
    auto band = [&](int from, int step, bool vertical) {
        int n = 0;
        for (int at = from;; at += step, ++n) {
            if (at < 0 || at >= (vertical ? shot.height() : shot.width()))
                break;
            bool allWhite = true;
            for (int k = vertical ? x0 : y0; k <= (vertical ? x1 : y1) && allWhite; ++k)
                allWhite = vertical ? white(k, at) : white(at, k);
            if (!allWhite)
                break;
        }
        return n / module;
    };
    return {band(x0 - 1, -1, false), band(x1 + 1, 1, false), band(y0 - 1, -1, true),
            band(y1 + 1, 1, true)};
}

class CardQuietZone : public AppJourney
{
protected:
    CardQuietZone()
        : AppJourney({.startApp = true})
    {
    }
};

TEST_F(CardQuietZone, EveryCodeOnTheCardShowsFourModulesOfWhiteOnEverySide)
{
    logIn(u"ZQ1017"_s, kAthletePassword, u"buttonControleJoyStick"_s);
    ASSERT_TRUE(waitShown(u"PanelCartaoAtleta"_s));
    const int modules
        = QRCodeCreator::Encode(QRCodeCreator::Payload(DorvelController::userInfo->id)).size;
    ASSERT_GT(modules, 0);

    struct View
    {
        QString panel, item;
    };
    const View views[]
        = {{u"PanelCartaoAtleta"_s, u"imageQrCode"_s}, {u"PanelCartaoFrente"_s, u"imageQrCode1"_s}};
    for (const View &v : views) {
        SCOPED_TRACE(v.item.toStdString());
        if (!shown(v.panel)) {
            ASSERT_TRUE(clickIn(u"PanelCartaoAtleta"_s, u"buttonAtleta"_s));
            ASSERT_TRUE(waitShown(v.panel));
        }
        QQuickItem *item = itemIn(v.panel, v.item);
        ASSERT_NE(item, nullptr);
        // Image.Ready: the picture is loaded, so the next grab draws it.
        ASSERT_TRUE(runUntil([&] { return item->property("status").toInt() == 1; }));
        const QImage shot = ui.host().grabScreenshot();
        const Margins m = quietZoneOnScreen(shot, item, modules);
        EXPECT_GE(m.left, 3.9);
        EXPECT_GE(m.right, 3.9);
        EXPECT_GE(m.top, 3.9);
        EXPECT_GE(m.bottom, 3.9);
    }
}

} // namespace
