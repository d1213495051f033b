import QtQuick

Rectangle {
    id: row
    width: 500; height: 68
    radius: Theme.smallRadius; color: Theme.mist.tint
    border { width: 2; color: Theme.paper.lip }

    Item { objectName: "hit"; anchors.fill: parent }
    Item { objectName: "imageSp"; x: 8; y: 6; width: 55; height: 55 }
    IconButton { objectName: "movBtn"; x: row.width - 64; y: 6; width: 58; height: 56; radius: 14; icon: "movie"; tone: Theme.tag }
}
