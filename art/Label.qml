import QtQuick

// Any text of the app. `centered` centres it within the width and height that it is given.
Text {
    property bool centered: false

    color: Theme.ink
    font { family: Theme.font; pixelSize: Theme.bodyText; bold: true }
    textFormat: Text.PlainText
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: centered ? Text.AlignVCenter : Text.AlignTop
}
