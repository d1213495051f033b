import QtQuick

// A count above its caption. Code reaches the count by the name given in `countName`.
Rectangle {
    id: tile
    property QtObject tone: Theme.bar
    property alias countName: count.objectName
    property alias caption: captionLabel.text
    property int countSize: Theme.largeText

    width: 106; height: 124
    radius: Theme.smallRadius; color: tone.tint

    Label {
        id: count
        x: 6; y: 8; width: tile.width - 12; height: tile.height * 0.56; centered: true
        text: "0"; color: tile.tone.deep
        font.pixelSize: tile.countSize; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.smallText
    }
    Label {
        id: captionLabel
        y: tile.height * 0.58; width: tile.width; height: tile.height * 0.3; centered: true
        color: Theme.quietInk; font.pixelSize: tile.width > 140 ? Theme.bodyText : Theme.noteText
    }
}
