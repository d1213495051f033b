import QtQuick

Item {
    Mask {
        objectName: "sheet"
        y: Math.min(0, balloon.y); width: balloon.x + balloon.width; height: 133 - y

        Item { objectName: "imageSp"; y: 17 }
        ChatBalloon { id: balloon; objectName: "BossGameQuestionBitmap"; x: 110; tone: Theme.paper }
        // A sentence too long for the stage wraps.
        Label { objectName: "engText"; x: 160; width: 900; wrapMode: Text.Wrap; font.pixelSize: 34 }
        Label { objectName: "korText"; x: 160; width: 900; wrapMode: Text.Wrap; color: Theme.quietInk }
    }
}
