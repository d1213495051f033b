import QtQuick

// The lit frame over the reels.
Rectangle {
    id: frame
    radius: 32; color: "transparent"
    border { width: 27; color: Theme.action.face }

    Repeater {
        model: 2 * Math.floor(frame.width / 55)
        Rectangle {
            x: 21 + 55 * Math.floor(index / 2); y: index % 2 ? frame.height - 20 : 7
            width: 13; height: 13; radius: 6.5; color: index % 4 < 2 ? Theme.scrap.face : Theme.white
        }
    }
    Icon { x: -2; y: 134; icon: "play"; color: Theme.white }
    Icon { x: frame.width - 30; y: 134; icon: "play"; color: Theme.white; rotation: 180 }
}
