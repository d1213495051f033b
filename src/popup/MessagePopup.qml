import QtQuick

Item {
    Label {
        objectName: "messageText"
        horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 8; elide: Text.ElideRight
    }
}
