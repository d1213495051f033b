import QtQuick

Item {
    Label {
        objectName: "messageText"
        horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
    }
}
