// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Window
import Dorvel
import Dorvel.Ui

// The root window: the current scene (with its busy indicator), then the open message dialogs in
// the order they were opened (the newest on top).
Window {
    id: window
    required property SceneManager sceneManager

    width: Theme.screenWidth
    height: Theme.screenHeight
    visible: true
    title: "DORVEL System"
    color: Theme.background

    // Scenes name their file relative to app/qml/scenes/ or give a full URL.
    function sceneUrl(scene) {
        const url = scene.qmlUrl.toString()
        return url.indexOf(":") >= 0 ? url : Qt.resolvedUrl("scenes/" + url)
    }

    function showCurrentScene() {
        const scene = window.sceneManager.currentScene
        if (!scene) {
            sceneLoader.source = ""
            return
        }
        sceneLoader.setSource(window.sceneUrl(scene), { scene: scene })
    }

    Loader {
        id: sceneLoader
        objectName: "sceneLoader"
        anchors.fill: parent
    }

    Connections {
        target: window.sceneManager
        function onCurrentSceneChanged() { window.showCurrentScene() }
    }

    // Drop the scene's items before its models die with it.
    Connections {
        target: window.sceneManager.currentScene
        function onAboutToBeDestroyed() { sceneLoader.source = "" }
    }

    Item {
        id: dialogLayer
        objectName: "dialogLayer"
        anchors.fill: parent

        Repeater {
            model: OverlayState.dialogs
            delegate: MessageDialog {
                required property var modelData
                required property int index
                objectName: "messageDialog" + index
                dialog: modelData
            }
        }
    }

    Component.onCompleted: window.showCurrentScene()
}
