import QtQuick

Item {
    Mask {
        objectName: "sheet"
        x: Math.floor(balloon.x); width: -x; height: 131

        ChatBalloon { id: balloon; objectName: "BossGameAnswerBitmap"; height: 131; tone: Theme.scrap; tailOnRight: true }
        Label { objectName: "engText"; x: balloon.x + 40; y: 20; width: 870; elide: Text.ElideRight; font.pixelSize: Theme.largeText }
        Label { objectName: "korText"; x: balloon.x + 40; y: 74; width: 870; elide: Text.ElideRight; opacity: 0.8 }
        Item {
            objectName: "imageSp"
            x: -124; y: 12
            Picture { objectName: "member"; name: "member"; width: 112; height: 112; visible: false }
        }
    }
}
