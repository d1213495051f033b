import QtQuick
import Runtime

Clip {
    width: 1136; height: 140
    blocksInput: true

    // The code turns the selected one red; the underline says the same without colour.
    component CueLabel: Label {
        y: 72; width: 76; height: 58; centered: true; font.pixelSize: Theme.noteText

        Rectangle { x: 10; y: 46; width: 56; height: 4; radius: 2; color: parent.color; visible: parent.color.r > 0.5 }
    }
    component Field: InputBox { y: 72; width: 88; height: 58; textSize: Theme.noteText }
    component Caption: Label { y: 72; width: 56; height: 58; centered: true; font.pixelSize: Theme.noteText }

    Rectangle { y: -10; width: 1136; height: 150 + radius; radius: Theme.largeRadius; color: Theme.paper.face }

    PlayButton { objectName: "playButton"; x: 28; y: 2 }
    Item {
        objectName: "hitBtn"; x: 133; y: 2; width: 845; height: 60

        Rectangle { x: 7; y: 22; width: 831; height: 16; radius: 8; color: Theme.groove }
        Rectangle { x: 7; y: 22; width: cursor.x - 125; height: 16; radius: 8; color: Theme.bar.face }
    }
    Item {
        id: cursor; objectName: "cursor"; x: 133; y: 2

        Rectangle { x: -13; y: 2; width: 56; height: 56; radius: 28; color: Theme.bar.face; opacity: 0.18 }
        Rectangle { y: 15; width: 30; height: 30; radius: 15; color: Theme.white; border { width: 6; color: Theme.bar.lip } }
    }
    Label { objectName: "currentTimeText"; x: 1108 - width; y: 4; color: Theme.bar.lip }
    Label { objectName: "totalTimeText"; x: 1108 - width; y: 38; color: Theme.quietInk; font.pixelSize: Theme.smallText }

    CueLabel { objectName: "time1Btn"; x: 20; text: "시간 1" }
    Field { x: 98; width: 140; inputName: "inputTime" }
    CueLabel { objectName: "time2Btn"; x: 248; text: "시간 2" }
    Field { x: 326; width: 140; inputName: "inputTime2" }
    Caption { x: 482; text: "시작"; color: Theme.level.face }
    Field { x: 540; inputName: "inputStartX" }
    Field { x: 634; inputName: "inputStartY" }
    Caption { x: 730; text: "끝"; color: Theme.action.lip }
    Field { x: 782; inputName: "inputEndX" }
    Field { x: 876; inputName: "inputEndY" }

    Panel { x: 986; y: 70; width: 126; height: 62; radius: 18; tone: save.text === "완료" ? Theme.clear : save.text === "오류" ? Theme.action : Theme.bar }
    Label {
        id: save; objectName: "saveBtn"
        x: 986; y: 70; width: 126; height: 56; centered: true
        text: "저장"; color: Theme.white; font.underline: focus; activeFocusOnTab: true
    }
}
