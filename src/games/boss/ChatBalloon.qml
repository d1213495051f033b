import QtQuick

// A speech balloon of any size, with its tail near the bottom of one side.
Item {
    id: balloon
    property QtObject tone
    property bool tailOnRight: false

    Panel {
        x: balloon.tailOnRight ? 0 : 20; y: 4; width: balloon.width - 20; height: balloon.height - 8
        radius: Theme.largeRadius; tone: balloon.tone
    }
    Picture {
        x: balloon.tailOnRight ? balloon.width - 21 : 3; y: balloon.height - 74; width: 18; height: 30
        name: "balloon-tail"; tint: balloon.tone.face.toString(); mirror: balloon.tailOnRight
    }
}
