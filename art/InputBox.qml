import QtQuick

// A text input in its frame. Code reaches the input by `inputName` and the hint by `hintName`.
Rectangle {
    id: box
    property alias inputName: input.objectName
    property alias hintName: hintLabel.objectName
    property alias hint: hintLabel.text
    property alias icon: mark.icon
    property bool secret: false
    property int textSize: Theme.bodyText

    width: 420; height: 72
    radius: Theme.smallRadius
    color: input.focus ? Theme.white : Theme.mist.tint
    border { width: 3; color: input.focus ? Theme.bar.face : Theme.paper.lip }

    Icon { id: mark; x: 20; anchors.verticalCenter: parent.verticalCenter; color: Theme.bar.face }
    Label {
        id: hintLabel
        x: input.leftPadding; anchors.verticalCenter: parent.verticalCenter
        color: Theme.quietInk; font { pixelSize: Theme.noteText; bold: false }
    }
    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: box.icon ? 66 : 20; rightPadding: 20
        verticalAlignment: TextInput.AlignVCenter
        clip: true; autoScroll: focus
        color: Theme.ink; selectionColor: Theme.bar.face
        font { family: Theme.font; pixelSize: box.textSize; bold: true }
        echoMode: box.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    }
}
