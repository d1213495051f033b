import QtQuick

Item {
    id: panel
    property color ink: Theme.ink

    Tag { x: 96 - width; textName: "levelTxt"; text: "Lv."; tone: Theme.level; textSize: Theme.noteText }
    LevelBar { objectName: "levelBar"; x: 108; y: 9 }
    Label { objectName: "expTxt"; x: 420; y: 6; color: panel.ink; font.pixelSize: Theme.noteText }
}
