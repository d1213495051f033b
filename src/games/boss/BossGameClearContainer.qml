import QtQuick

Item {
    component Heading: Item {
        id: heading
        property QtObject tone
        property alias icon: mark.icon
        property alias text: caption.text

        Rectangle {
            x: 30; y: 14; width: 42; height: 42; radius: 21; color: heading.tone.face
            Icon { id: mark; anchors.centerIn: parent; size: 26; color: Theme.white }
        }
        Label { id: caption; x: 84; height: 70; verticalAlignment: Text.AlignVCenter }
    }
    component Figure: Label {
        height: 70; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.titleText
    }
    component Score: Figure { x: 330; width: 126; fontSizeMode: Text.HorizontalFit }

    Picture { name: "mascot-cheer"; x: 936; y: 446; width: 186; height: 186 }

    Item {
        objectName: "stampMc"
        x: 882; y: 300; opacity: 0

        Item {
            objectName: "stampGlow"
            Picture { name: "burst"; x: -215; y: -215; width: 430; height: 430 }
            Picture { name: "confetti"; x: -240; y: -205; width: 480; height: 270 }
        }
    }

    Panel {
        objectName: "containerSp"
        x: 324; y: 90; width: 488; height: 396; radius: Theme.largeRadius

        Rectangle { objectName: "scoreBg"; x: 14; y: 35; width: 460; height: 70; radius: Theme.radius; color: Theme.scrap.tint }

        Heading { y: 35; tone: Theme.clear; icon: "check"; text: "정답" }
        Figure { objectName: "correctTxt"; x: 100; y: 35; width: 120; text: "x  0"; color: Theme.quietInk }
        Score { objectName: "correctScoreTxt"; y: 35; color: Theme.clear.lip }

        Heading { y: 115; tone: Theme.action; icon: "close"; text: "오답" }
        Figure { objectName: "wrongTxt"; x: 100; y: 115; width: 120; text: "x  0"; color: Theme.quietInk }
        Score { objectName: "wrongScoreTxt"; y: 115; color: Theme.action.lip }

        Heading { y: 195; tone: Theme.level; icon: "sparkle"; text: "콤보" }
        Item {
            objectName: "maxIcon"
            x: 406; y: 214
            Tag { x: -width; text: "MAX"; tone: Theme.level }
        }
        Figure { objectName: "comboTxt"; x: 345; y: 195; width: 90; text: "0"; color: Theme.quietInk }
        Score { objectName: "comboScoreTxt"; y: 195; color: Theme.level.face }

        Rectangle { x: 30; y: 281; width: 428; height: 3; radius: 1; color: Theme.groove }
        Heading { y: 300; tone: Theme.scrap; icon: "trophy"; text: "총점" }
        Score { objectName: "totalScoreTxt"; x: 180; y: 300; width: 276; text: "0"; font.pixelSize: 56 }
    }

    Button { objectName: "btn0"; x: 300; y: 505; width: 254; height: 86; tone: Theme.paper; icon: "retry"; text: "다시 도전" }
    Button { objectName: "btn1"; x: 582; y: 505; width: 254; height: 86; icon: "forward"; text: "다음 학습" }
    LevelPanel { objectName: "expContainer"; x: 310; y: 22; ink: Theme.moonlight }
}
