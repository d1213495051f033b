import QtQuick

// The paper grows to the left from -135, with the texts.
Item {
    readonly property real widest: Math.max(english.width, korean.width)

    Rectangle { x: -154; y: 80; width: 26; height: 26; radius: 4; rotation: 45; color: Theme.tile.face }
    Panel { id: paper; objectName: "BossGameAnswerBitmap"; x: -135 - width; y: 4; width: widest > 400 ? widest + 84 : 484; height: 123; tone: Theme.tile }
    Label { id: english; objectName: "engText"; x: paper.x + 40; y: 20; font.pixelSize: Theme.largeText }
    Label { id: korean; objectName: "korText"; x: paper.x + 40; y: 74; font.bold: false }
    Item { objectName: "imageSp"; x: -112; y: 10 }
}
