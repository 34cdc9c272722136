// SPDX-License-Identifier: MIT
#include "Button.h"
#include "DorvelImageProvider.h"
#include "Dropdown.h"
#include "InputField.h"
#include "ListContainer.h"
#include "RawImage.h"
#include "Slider.h"
#include "TextLabel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WidgetModels, AButtonThatCannotBePressedIgnoresClicks)
{
    Button b;
    QSignalSpy clicked(&b, &Button::clicked);
    b.click();
    b.setInteractable(false);
    b.click();
    b.setInteractable(true);
    b.setVisible(false);
    b.click();
    EXPECT_EQ(clicked.count(), 1);
}

TEST(WidgetModels, InputFieldSignalsAndLengthLimit)
{
    InputField f;
    QSignalSpy changed(&f, &InputField::valueChanged);
    QSignalSpy ended(&f, &InputField::endEdit);
    f.setMaxLength(5);
    f.setText(u"123456789"_s);
    EXPECT_EQ(f.text(), u"12345"_s);
    f.setTextWithoutNotify(u"abc"_s);
    f.setText(u"abc"_s); // unchanged: no second signal
    f.endEditing();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), u"12345"_s);
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toString(), u"abc"_s);
}

TEST(WidgetModels, DropdownKeepsItsIndexInsideTheOptions)
{
    Dropdown d;
    QSignalSpy changed(&d, &Dropdown::valueChanged);
    EXPECT_EQ(d.index(), -1);
    d.setOptions({u""_s, u"Masculino"_s, u"Feminino"_s});
    EXPECT_EQ(d.index(), 0);
    d.setIndex(2);
    d.setIndex(7); // ignored
    EXPECT_EQ(d.index(), 2);
    EXPECT_EQ(d.currentText(), u"Feminino"_s);
    d.setOptions({u"Único"_s}); // index 2 no longer exists
    EXPECT_EQ(d.index(), 0);
    EXPECT_EQ(changed.count(), 3);
}

TEST(WidgetModels, SliderClampsIntoItsRange)
{
    Slider s;
    s.setMaximum(180.0);
    s.setValue(200.0);
    EXPECT_EQ(s.value(), 180.0);
    s.setMaximum(60.0);
    EXPECT_EQ(s.value(), 60.0);
    s.setMinimum(10.0);
    s.setValue(-1.0);
    EXPECT_EQ(s.value(), 10.0);
}

TEST(WidgetModels, ImagesReachTheProviderUnderANewUrlForEachPicture)
{
    DorvelImageProvider provider;
    RawImage image;
    EXPECT_TRUE(image.source().isEmpty());

    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    image.setImage(red);
    const QUrl first = image.source();
    EXPECT_EQ(first.scheme(), u"image"_s);
    EXPECT_EQ(first.host(), u"dorvel"_s);

    QSize size;
    const QString id = first.path().mid(1);
    EXPECT_EQ(provider.requestImage(id, &size, QSize()).pixelColor(3, 1), QColor(Qt::red));
    EXPECT_EQ(size, QSize(4, 2));

    QImage blue = red;
    blue.fill(Qt::blue);
    image.setImage(blue);
    EXPECT_NE(image.source(), first);
    EXPECT_EQ(provider.requestImage(image.source().path().mid(1), &size, QSize()).pixelColor(0, 0),
              QColor(Qt::blue));

    // An unknown or stale id answers a transparent pixel, not a crash or a null image.
    EXPECT_EQ(provider.requestImage(u"999999/1"_s, &size, QSize()).size(), QSize(1, 1));
    EXPECT_EQ(provider.requestImage(u"garbage"_s, &size, QSize()).size(), QSize(1, 1));
}

TEST(WidgetModels, ListContainerClonesRowsFromItsTemplate)
{
    ListContainer list;
    EXPECT_EQ(list.clone(), nullptr); // no template yet
    int made = 0;
    list.setRowTemplate([&made](QObject *parent) {
        auto *row = new Button(parent);
        row->setObjectName(u"ButtonEventPlace_"_s + QString::number(made++));
        new TextLabel(u"Text"_s, row);
        return row;
    });
    QSignalSpy changed(&list, &ListContainer::rowsChanged);
    for (int i = 0; i < 3; ++i)
        list.clone();
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(changed.count(), 3);
    QObject *second = list.findRow(u"ButtonEventPlace_1"_s);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->parent(), &list);
    EXPECT_EQ(list.findRow(u"ButtonEventPlace_9"_s), nullptr);

    delete list.row(0); // a row deleted elsewhere drops out of the list
    EXPECT_EQ(list.count(), 2);
    QPointer<QObject> gone = list.row(0);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

} // namespace
