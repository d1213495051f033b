import QtQuick

// Its tip points up at the field. One line of it fits between a field and what lies below.
Item {
    Rectangle { x: 28; y: -6; width: 16; height: 16; radius: 3; rotation: 45; color: Theme.ink }
    Rectangle {
        width: message.contentWidth + 66; height: message.height + 14
        radius: Theme.smallRadius; color: Theme.ink

        Tag { x: 12; y: 6; width: 26; height: 26; text: "!"; tone: Theme.action }
        Label {
            id: message; objectName: "txt"
            x: 48; y: 7; width: 400; wrapMode: Text.Wrap
            color: Theme.white; font.pixelSize: Theme.noteText
        }
    }
}
