// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Button.h"
#include "Dropdown.h"
#include "GradientEffect.h"
#include "ImageView.h"
#include "InputField.h"
#include "ListContainer.h"
#include "Panel.h"
#include "RawImage.h"
#include "Scene.h"
#include "Slider.h"
#include "TextLabel.h"
#include "Toggle.h"

#include <functional>

class SceneManager;

// The QR-reading scene's shape as its QML sees it: `scene.controller.buttonBack` and the
// controller's OnButtonBackClicked().
class StandInBackController : public Behaviour
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
public:
    explicit StandInBackController(QObject *parent);
    Button *buttonBack() const { return m_buttonBack; }
    Q_INVOKABLE void OnButtonBackClicked() { ++backClicks; }
    int backClicks = 0;

private:
    Button *m_buttonBack;
};

// A scene with one controller (or none), exposed to its QML as `scene.controller`.
class StandInScene : public Scene
{
    Q_OBJECT
    Q_PROPERTY(QObject *controller READ controller CONSTANT)
public:
    StandInScene(const QString &name, const QUrl &qml, QObject *parent,
                 const std::function<QObject *(QObject *)> &makeController = {});
    QObject *controller() const { return m_controller; }

private:
    QObject *m_controller = nullptr;
};

// One model of every kind, drawn by tests/qml/WidgetGallery.qml.
class GalleryController : public Behaviour
{
    Q_OBJECT
    Q_PROPERTY(Button *button MEMBER button CONSTANT)
    Q_PROPERTY(InputField *field MEMBER field CONSTANT)
    Q_PROPERTY(TextLabel *label MEMBER label CONSTANT)
    Q_PROPERTY(Toggle *toggle MEMBER toggle CONSTANT)
    Q_PROPERTY(Dropdown *dropdown MEMBER dropdown CONSTANT)
    Q_PROPERTY(Slider *slider MEMBER slider CONSTANT)
    Q_PROPERTY(ImageView *image MEMBER image CONSTANT)
    Q_PROPERTY(RawImage *rawImage MEMBER rawImage CONSTANT)
    Q_PROPERTY(Panel *panel MEMBER panel CONSTANT)
    Q_PROPERTY(ListContainer *list MEMBER list CONSTANT)
    Q_PROPERTY(GradientEffect *gradient MEMBER gradient CONSTANT)
public:
    explicit GalleryController(QObject *parent);

    Button *button;
    InputField *field;
    TextLabel *label;
    Toggle *toggle;
    Dropdown *dropdown;
    Slider *slider;
    ImageView *image;
    RawImage *rawImage;
    Panel *panel;
    ListContainer *list;
    GradientEffect *gradient;
};

// The scenes the app registers, with stand-ins for the start-up and QR-reading scenes and one
// test-only scene holding every widget model.
void registerTestScenes(SceneManager &scenes);

inline const QString kGalleryScene = QStringLiteral("WidgetGallery");
