import QtQuick

// What every dialog with a title bar holds. The code sizes it and adds the paper.
Item {
    property alias title: heading.text

    Label {
        id: heading; objectName: "titleText"
        x: 40; y: 11; height: 62; verticalAlignment: Text.AlignVCenter; font.pixelSize: Theme.titleText
    }
    IconButton { objectName: "closeBtn"; icon: "close"; iconSize: 28 }
}
