// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick
import Dorvel.Ui

// The federation's colours and the type sizes for a 412 x 892 phone screen.
QtObject {
    readonly property color blue: "#0b3d91"
    readonly property color blueDark: "#072a66"
    readonly property color red: "#c8102e"
    readonly property color white: "#ffffff"
    readonly property color gold: "#d4a017"

    readonly property color background: "#f4f6fb"
    readonly property color surface: white
    readonly property color text: "#1b2233"
    readonly property color textOnBlue: white
    readonly property color muted: "#596175"
    // Text colours for the places the brand colours do not reach 4.5:1 as text (checked with
    // every background in tests/qml/tst_ThemeContrast.cpp).
    readonly property color goldText: "#7d5c00"
    readonly property color goldOnBlue: "#f2c14e"
    readonly property color textOnBlueMuted: "#c9d6f0"
    readonly property color caption: "#5a6478"
    readonly property color textDisabled: "#4a5366"
    readonly property color disabledFill: "#c9cfdc"
    readonly property color cardBackground: "#e9edf5"
    readonly property color photoBackground: "#dfe4ef"
    readonly property color scrim: "#99000000"
    // The scoreboard is dark around its two corners' colours.
    readonly property color scoreboardBackground: "#10131c"
    readonly property color scoreboardControl: "#3a4256"
    readonly property color scoreboardDisabledText: "#4a5266"

    // Outlines: the framed boxes and the separators, and the lighter one round list rows and cards.
    readonly property color outline: "#d9deea"
    readonly property color outlineLight: "#dfe4ef"
    // A flat button's shade while pressed; the colour under it shows through.
    readonly property color pressedShade: "#1a000000"
    // The box that holds a panel's status line.
    readonly property color statusBackground: "#e6ecf7"
    // Behind the camera's live picture: the photo's viewport and the QR reader's viewfinder.
    readonly property color cameraViewport: "#111722"
    readonly property color viewfinder: "#000000"

    // The membership card's face, on the cardBackground page.
    readonly property color cardFace: white
    readonly property color cardEdge: "#c9d1e3"
    readonly property color cardBeltEdge: "#33000000"

    // The belts, as the swatch beside a belt's name shows them.
    readonly property color beltWhite: "#ffffff"
    readonly property color beltGrey: "#9aa0a6"
    readonly property color beltYellow: "#f4c20d"
    readonly property color beltOrange: "#f57c00"
    readonly property color beltGreen: "#2e7d32"
    readonly property color beltPurple: "#6a1b9a"
    readonly property color beltBlue: "#1565c0"
    readonly property color beltRed: "#c62828"
    readonly property color beltBrown: "#6d4c41"
    readonly property color beltBlack: "#111111"
    readonly property color beltSwatchEdge: "#b8bfcc"

    // Text follows the platform's font size (the phone's font scale, the desktop's font): the
    // application font against the platform's normal body size, never smaller than drawn here.
    readonly property real appFontPixels: ApplicationFont.pixelSize
    readonly property real fontScale: Math.max(1, appFontPixels / 14)
    function scaled(pixels) { return Math.round(pixels * fontScale) }

    readonly property int fontTiny: scaled(10)
    readonly property int fontSmall: scaled(13)
    readonly property int fontBody: scaled(16)
    readonly property int fontLarge: scaled(19)
    readonly property int fontTitle: scaled(22)
    readonly property int fontHeading: scaled(28)

    readonly property int spacing: 12
    readonly property int margin: 16
    readonly property int radius: 8
    readonly property int controlHeight: 48
    readonly property int headerHeight: 64

    readonly property int screenWidth: 412
    readonly property int screenHeight: 892
}
