import QtQuick

// Its tip points up at the field.
Item {
    Rectangle { x: 28; y: -6; width: 16; height: 16; radius: 3; rotation: 45; color: Theme.ink }
    Rectangle {
        width: message.contentWidth + 66; height: message.height + 20
        radius: Theme.smallRadius; color: Theme.ink

        Tag { x: 12; y: 9; width: 26; height: 26; text: "!"; tone: Theme.action }
        Label {
            id: message; objectName: "txt"
            x: 48; y: 10; width: 400; wrapMode: Text.Wrap
            color: Theme.white; font.pixelSize: Theme.noteText
        }
    }
}
