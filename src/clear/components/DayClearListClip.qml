import QtQuick

WordRow {
    FittedLabel { objectName: "wordTxt"; x: 80; width: 280; height: 68; font.pixelSize: 30 }
    IconButton {
        objectName: "scrapBtn"
        x: 370; y: 6; width: 58; height: 56; radius: 14; sink: pressed ? 1 : 0
        icon: frame === 2 ? "star-filled" : "star"; tone: frame === 2 ? Theme.scrap : Theme.paper
    }
}
