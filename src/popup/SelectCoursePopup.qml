import QtQuick

TitledDialog {
    Item { objectName: "imageSp" }
    Label { objectName: "messageText0"; y: 108; elide: Text.ElideRight; font.pixelSize: Theme.largeText }
    Label {
        objectName: "messageText1"
        y: 164; height: 90; clip: true; wrapMode: Text.Wrap
        color: Theme.quietInk; font { pixelSize: Theme.noteText; bold: false }
    }
}
