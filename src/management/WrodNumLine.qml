import QtQuick

// A guide line of the study report; one that carries a number is drawn stronger.
Item {
    Label {
        id: number; objectName: "wordNumTxt"
        y: -14; width: 50; height: 28
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.smallText; color: Theme.quietInk
    }
    Rectangle { x: 64; y: -1; width: 776; height: 2; color: Theme.mist.lip; opacity: number.text ? 1 : 0.4 }
}
