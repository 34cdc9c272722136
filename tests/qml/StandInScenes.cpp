// SPDX-License-Identifier: MIT
#include "StandInScenes.h"

#include "DorvelScene.h"
#include "QmlPaths.h"
#include "SceneManager.h"

using namespace Qt::StringLiterals;

StandInBackController::StandInBackController(QObject *parent)
    : Behaviour(parent)
    , m_buttonBack(new Button(u"Voltar"_s, this))
{
}

StandInScene::StandInScene(const QString &name, const QUrl &qml, QObject *parent,
                           const std::function<QObject *(QObject *)> &makeController)
    : Scene(name, qml, parent)
    , m_controller(makeController ? makeController(this) : nullptr)
{
}

GalleryController::GalleryController(QObject *parent)
    : Behaviour(parent)
    , button(new Button(u"Salvar"_s, this))
    , field(new InputField(this))
    , label(new TextLabel(u"Nome"_s, this))
    , toggle(new Toggle(this))
    , dropdown(new Dropdown(this))
    , slider(new Slider(this))
    , image(new ImageView(this))
    , rawImage(new RawImage(this))
    , panel(new Panel(this))
    , list(new ListContainer(this))
    , gradient(new GradientEffect(this))
{
    dropdown->setOptions({u""_s, u"Branca"_s, u"Amarela"_s});
    slider->setMaximum(100.0);
    panel->setActive(true);
    list->setRowTemplate([](QObject *p) { return new TextLabel(p); });
    list->clone();
}

void registerTestScenes(SceneManager &scenes)
{
    DorvelScene::registerScene(scenes);
    scenes.registerScene(u"SplashScreen"_s, [](QObject *p) {
        return new StandInScene(u"SplashScreen"_s, QmlPaths::sceneUrl(u"SplashScreen"_s), p);
    });
    // A relative file name, as a scene may also give it.
    scenes.registerScene(u"QRCode"_s, [](QObject *p) {
        return new StandInScene(u"QRCode"_s, QUrl(u"QRCode.qml"_s), p,
                                [](QObject *s) { return new StandInBackController(s); });
    });
    scenes.registerScene(kGalleryScene, [](QObject *p) {
        const QUrl qml
            = QUrl::fromLocalFile(QStringLiteral(DORVEL_TEST_QML_DIR "/WidgetGallery.qml"));
        return new StandInScene(kGalleryScene, qml, p,
                                [](QObject *s) { return new GalleryController(s); });
    });
}
