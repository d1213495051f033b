import QtQuick

// The paper grows upward from 133 and to the right from 110, with the texts.
Item {
    readonly property real widest: Math.max(english.implicitWidth, korean.implicitWidth)

    Rectangle { x: 124; y: 84; width: 26; height: 26; radius: 4; rotation: 45; color: Theme.paper.face }
    Panel {
        objectName: "BossGameQuestionBitmap"
        x: 130; y: 133 - height; width: (widest > 300 ? widest + 80 : 400) - 20
        height: 130 + Math.floor(korean.height - 30) + Math.floor(english.height - 40)
    }
    Item { objectName: "imageSp"; x: 4; y: 20 }
    Label { id: english; objectName: "engText"; x: 156; y: Math.floor(korean.y - 10 - height); font.pixelSize: 35 }
    Label { id: korean; objectName: "korText"; x: 156; y: Math.floor(107 - height); color: Theme.quietInk; font.bold: false }
}
