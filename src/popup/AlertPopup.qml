import QtQuick

TitledDialog {
    Label {
        objectName: "messageText"
        x: 18; width: parent.width - 36; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
        lineHeight: 1.15; font { pixelSize: 30; bold: false }
    }
}
