import QtQuick

// Drawn for the night sky; on paper, give it a darker `ink` and a paler `groove`.
Item {
    id: panel
    property color ink: Theme.white
    property color groove: Theme.night.lip

    width: 428; height: 56

    Panel {
        width: 114; height: 56; radius: Theme.smallRadius; tone: Theme.level
        Label {
            objectName: "levelTxt"
            x: 6; width: 102; height: 50; centered: true
            text: "Lv."; color: Theme.white; fontSizeMode: Text.HorizontalFit
        }
    }
    Label { x: 130; y: 4; text: "경험치"; color: panel.ink; opacity: 0.8; font.pixelSize: Theme.smallText }
    Label {
        objectName: "expTxt"
        x: 196; y: 1; width: 230; horizontalAlignment: Text.AlignRight; elide: Text.ElideLeft
        color: panel.ink; font.pixelSize: Theme.noteText
    }
    LevelBar { objectName: "levelBar"; x: 128; y: 34; color: panel.groove }
}
