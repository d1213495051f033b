import QtQuick
import Runtime

Item {
    Panel {
        x: 724; y: 96; width: 394; height: 346

        Tag { id: level; x: 28; y: 30; tone: Theme.level; textName: "levelText" }
        Label {
            objectName: "idText"
            x: level.x + level.width + 16; y: 22; width: 366 - x; height: 48
            verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; font.pixelSize: Theme.titleText
        }
        Label { x: 28; y: 96; text: "경험치"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
        Label { objectName: "expText"; x: 366 - width; y: 92 }
        LevelBar { objectName: "expBar"; x: 28; y: 132; width: 338 }
        StatTile { x: 28; y: 184; countName: "studyTxt"; caption: "학습" }
        StatTile { x: 144; y: 184; countName: "completeTxt"; caption: "암기완료"; tone: Theme.clear }
        Clip {
            id: scrap; objectName: "scrapBtn"
            x: 260; y: 184; width: 106; height: 124

            StatTile { y: scrap.pressed ? 4 : 0; countName: "scrapTxt"; caption: "스크랩"; tone: Theme.scrap }
            RoundBadge { x: 84; y: -8; size: 28; icon: "forward"; tone: Theme.scrap }
        }
    }
    Clip {
        objectName: "btnGroup"
        x: 724; y: 458; labels: ["APP"]

        Button { objectName: "myWordBtn"; width: 394; height: 82; text: "나의 단어장"; icon: "book" }
        Button { objectName: "noticeBtn"; y: 92; width: 394; height: 76; text: "학습 관리"; icon: "chart"; tone: Theme.paper }
    }
}
