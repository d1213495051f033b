import QtQuick

// A groove with a bar that shows through a sliding mask. Give it a width.
Rectangle {
    id: groove
    property QtObject tone: Theme.scrap

    width: 300; height: 18
    radius: height / 2
    color: Theme.groove

    Mask {
        id: mask; objectName: "maskSp"
        x: -width; width: groove.width; height: groove.height

        // It ends where the mask does, so that its tip is round.
        Rectangle {
            objectName: "barSp"
            width: Math.max(height, mask.x + mask.width); height: groove.height
            radius: height / 2; color: groove.tone.face
        }
    }
}
