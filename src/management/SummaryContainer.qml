import QtQuick

Item {
    component Count: Rectangle {
        id: count
        property QtObject colours
        property alias icon: mark.icon
        property alias caption: caption.text
        property alias numberName: number.objectName

        y: 372; width: 274; height: 222
        radius: Theme.radius; color: colours.tint

        RoundBadge { id: mark; x: 105; y: 20; size: 64; tone: count.colours }
        Label {
            id: number
            x: 12; y: 88; width: 250; height: 76; centered: true
            text: "-"; color: count.colours.deep
            font.pixelSize: 60; fontSizeMode: Text.HorizontalFit
        }
        Label { id: caption; y: 164; width: 274; height: 34; centered: true; font.pixelSize: Theme.noteText; color: Theme.quietInk }
    }

    Rectangle { objectName: "imgBox"; x: 236; y: 134; width: 77; height: 77; radius: 8; color: Theme.bar.tint }
    Label {
        objectName: "idTxt"
        x: 334; y: 134; width: 400; height: 77
        verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; font.pixelSize: Theme.largeText
    }

    Rectangle {
        x: 752; y: 138; width: 340; height: 70; radius: 35; color: Theme.scrap.tint
        RoundBadge { x: 7; y: 7; icon: "trophy"; tone: Theme.scrap }
        Label { objectName: "rankTxt"; x: 64; width: 260; height: 70; centered: true; text: "전체랭킹"; font.pixelSize: Theme.noteText }
    }

    Rectangle {
        x: 230; y: 238; width: 862; height: 110; radius: Theme.radius; color: Theme.level.tint

        Panel {
            x: 20; y: 20; width: 160; height: 72; tone: Theme.level
            FittedLabel {
                objectName: "levelTxt"
                x: 8; width: 144; height: 66; centered: true
                text: "Lv."; color: Theme.white; font.pixelSize: Theme.titleText
            }
        }
        Label { x: 206; y: 20; text: "다음 레벨까지"; font.pixelSize: Theme.noteText; color: Theme.level.lip }
        LevelBar { objectName: "levelBar"; x: 204; y: 58; width: 572; height: 28; color: Theme.white }
        Icon { x: 792; y: 42; icon: "crown"; size: 48; color: Theme.level.face }
    }

    Count { x: 230; colours: Theme.bar; icon: "book"; caption: "학습한 단어"; numberName: "completeTxt" }
    Count { x: 524; colours: Theme.clear; icon: "check"; caption: "암기완료 단어"; numberName: "memoryTxt" }
    Count { x: 818; colours: Theme.scrap; icon: "star-filled"; caption: "스크랩한 단어"; numberName: "scrapTxt" }
}
