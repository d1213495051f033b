import QtQuick

// A pill as wide as its text. Code reaches the text by the name given in `textName`.
Rectangle {
    id: tag
    property QtObject tone: Theme.tag
    property alias text: caption.text
    property alias textName: caption.objectName
    property int textSize: Theme.smallText

    width: Math.ceil(caption.width) + height - 8; height: textSize + 14
    radius: height / 2
    color: tone.face

    Label { id: caption; anchors.centerIn: parent; font.pixelSize: tag.textSize; color: tag.tone.ink }
}
