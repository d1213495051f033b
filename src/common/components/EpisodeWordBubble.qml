import QtQuick
import Runtime

Clip {
    id: clip
    labels: ["A", "B", "C", "D", "E", "F", "G", "H"]
    readonly property real room: Math.max([160, 175, 190, 205, 220, 235, 260, 300][frame - 1], word.width)

    Rectangle { x: -15; y: 22; width: 30; height: 30; radius: 5; rotation: 45; color: Theme.scrap.lip }
    Panel { x: -width / 2; y: -44; width: clip.room + 56; height: 90; radius: 42; tone: Theme.scrap }
    Rectangle { x: -14; y: 18; width: 28; height: 28; radius: 4; rotation: 45; color: Theme.scrap.face }
    Label { id: word; objectName: "wordTxt"; x: -width / 2; y: -height / 2 - 2 }
}
