import QtQuick

// The lit frame around the reels' window, on a plate of the cabinet's colour that hides the reels'
// ends. The meaning stands on the plate below the frame.
Item {
    id: picture

    Rectangle { y: 20; width: picture.width; height: 25; color: Theme.level.face }
    Rectangle { y: 255; width: picture.width; height: picture.height - y; color: Theme.level.face }
    Rectangle {
        id: frame
        y: 40; width: picture.width; height: 220
        radius: 32; color: "transparent"
        border { width: 27; color: Theme.action.face }

        Repeater {
            model: 2 * Math.floor(frame.width / 55)
            Rectangle {
                x: 21 + 55 * Math.floor(index / 2); y: index % 2 ? frame.height - 20 : 7
                width: 13; height: 13; radius: 6.5; color: index % 4 < 2 ? Theme.scrap.face : Theme.white
            }
        }
        Icon { x: -2; y: 96; icon: "play"; color: Theme.white }
        Icon { x: frame.width - 30; y: 96; icon: "play"; color: Theme.white; rotation: 180 }
    }
}
