import QtQuick

TitledDialog {
    Picture { x: (parent.width - width) / 2; y: message.y - 236; width: 220; height: 220; name: "mascot"; visible: message.text !== "" }
    Label {
        id: message; objectName: "messageText"
        x: 40; y: parent.height / 2 + 110; width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.quietInk
    }
}
