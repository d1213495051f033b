import QtQuick

Item {
    Panel {
        objectName: "containerSp"
        x: 324; y: 90; width: 500; height: 396; radius: Theme.largeRadius

        Rectangle { objectName: "scoreBg"; x: 12; y: 35; width: 476; height: 70; radius: Theme.smallRadius; color: Theme.scrap.tint }
        Rectangle { x: 28; y: 282; width: 444; height: 2; color: Theme.groove }

        component Caption: Label { x: 32; height: 70; verticalAlignment: Text.AlignVCenter; font.pixelSize: Theme.titleText }
        // A number whose origin is its right edge.
        component Figure: Item {
            property alias textName: number.objectName
            property alias color: number.color
            property alias size: number.font.pixelSize
            x: 470

            Label { id: number; x: -width; height: 70; verticalAlignment: Text.AlignVCenter; font.pixelSize: Theme.titleText }
        }
        Caption { y: 35; text: "정답"; color: Theme.clear.lip }
        Caption { y: 115; text: "오답"; color: Theme.action.lip }
        Caption { y: 195; text: "콤보"; color: Theme.level.face }
        Caption { y: 300; text: "총점" }
        Figure { y: 35; textName: "correctTxt"; objectName: "correctTxtMc"; color: Theme.quietInk }
        Figure { y: 115; textName: "wrongTxt"; objectName: "wrongTxtMc"; color: Theme.quietInk }
        Figure { y: 195; textName: "comboTxt"; objectName: "comboTxtMc"; color: Theme.quietInk }
        Item { objectName: "maxIcon"; x: 425; y: 214; Tag { x: -34; text: "MAX"; tone: Theme.level } }
        Figure { y: 35; textName: "correctScoreTxt"; size: Theme.largeText }
        Figure { y: 115; textName: "wrongScoreTxt"; size: Theme.largeText }
        Figure { y: 195; textName: "comboScoreTxt"; size: Theme.largeText }
        Figure { y: 300; textName: "totalScoreTxt"; size: 56; color: Theme.action.face }
    }
    Item {
        id: stamp; objectName: "stampMc"
        x: 882; y: 300; opacity: 0; scale: 1 + 0.8 * Math.pow(1 - opacity, 3)

        Picture { x: -200; y: -200; width: 400; height: 400; name: "burst" }
    }
    LevelPanel { objectName: "expContainer"; x: 310; y: 22; ink: Theme.moonlight }
    Button { objectName: "btn0"; x: 300; y: 505; width: 254; height: 86; text: "다시 도전"; icon: "retry"; tone: Theme.paper }
    Button { objectName: "btn1"; x: 582; y: 505; width: 254; height: 86; text: "다음 학습"; icon: "forward" }
}
