import QtQuick

Panel {
    width: 250; height: 356

    Tag { id: level; x: 20; y: 26; tone: Theme.level; textName: "levelTxt" }
    Label { objectName: "nameTxt"; x: level.x + level.width + 12; y: 26; width: 232 - x; elide: Text.ElideRight }
    LevelBar { objectName: "levelBar"; x: 20; y: 76; width: 210 }

    component Count: Rectangle {
        property QtObject tone
        property alias caption: name.text
        property alias countName: count.objectName
        x: 20; width: 210; height: 64; radius: Theme.smallRadius; color: tone.tint

        Label { id: name; x: 16; anchors.verticalCenter: parent.verticalCenter; color: Theme.quietInk; font.pixelSize: Theme.noteText }
        Label { id: count; x: 194 - width; anchors.verticalCenter: parent.verticalCenter; color: parent.tone.deep; font.pixelSize: Theme.titleText }
    }
    Count { y: 116; tone: Theme.bar; caption: "학습"; countName: "studyTxt" }
    Count { y: 190; tone: Theme.clear; caption: "암기완료"; countName: "completeTxt" }
    Count { y: 264; tone: Theme.scrap; caption: "스크랩"; countName: "scrapTxt" }
}
