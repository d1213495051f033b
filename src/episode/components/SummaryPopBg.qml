import QtQuick

Item {
    component Block: Panel {
        id: block
        property alias letter: caption.text
        width: 64; height: 66; radius: 14

        Label { id: caption; anchors.fill: parent; centered: true; color: block.tone.ink; font.pixelSize: Theme.largeText }
    }
    Picture { anchors.fill: parent; name: "summary-meadow" }
    Picture { x: 20; y: 98; width: 180; height: 180; name: "mascot" }
    Block { x: 832; y: 206; letter: "B"; tone: Theme.bar }
    Block { x: 902; y: 206; letter: "C"; tone: Theme.scrap }
    Block { x: 866; y: 141; letter: "A"; tone: Theme.action; rotation: -5 }
}
