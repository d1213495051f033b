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

    Label {
        id: hintLabel
        x: input.x + input.leftPadding; anchors.verticalCenter: parent.verticalCenter
        color: Theme.quietInk; font { pixelSize: Theme.noteText; bold: false }
    }
    // Within the frame, so that a text longer than the box scrolls inside it; the padding, not a
    // smaller input, keeps the icon's room a place to click.
    TextInput {
        id: input
        anchors { fill: parent; margins: box.border.width }
        leftPadding: (box.icon ? 66 : 20) - box.border.width; rightPadding: 20 - box.border.width
        verticalAlignment: TextInput.AlignVCenter
        clip: true; autoScroll: focus
        color: Theme.ink; selectionColor: Theme.bar.face
        font { family: Theme.font; pixelSize: box.textSize; bold: true }
        echoMode: box.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    }
    // Covers the icon's room, where a scrolled text would pass behind the icon. It keeps clear of
    // the frame's rounded corners, and the text runs between them.
    Rectangle {
        visible: !!box.icon
        x: input.x; y: box.radius
        width: input.leftPadding; height: box.height - 2 * box.radius
        color: box.color
    }
    Icon { id: mark; x: 20; anchors.verticalCenter: parent.verticalCenter; color: Theme.bar.face }
}
