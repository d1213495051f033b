import QtQuick

Button {
    id: button
    readonly property bool isPlaced: frame === 2
    width: 322; height: 92
    tone: isPlaced ? Theme.nightButton : Theme.tile; sink: pressed || isPlaced ? 1 : 0

    FittedLabel { objectName: "wordTxt"; x: 16; width: 290; height: 86; centered: true; color: button.isPlaced ? Theme.night.tint : Theme.ink; font.pixelSize: 44 }
    RoundBadge { x: 290; y: -8; size: 36; icon: "check"; tone: Theme.clear; visible: button.isPlaced }
}
