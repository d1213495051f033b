import QtQuick

// The housing of the conveyor, drawn over the belt.
Item {
    component Rail: Rectangle {
        width: 1136; height: 26; color: Theme.nightButton.face

        Repeater {
            model: 19
            Rectangle { x: 22 + 60 * index; y: 7; width: 12; height: 12; radius: 6; color: index % 2 ? Theme.night.tint : Theme.scrap.face }
        }
    }
    // They hide the belt's ends, where a box comes and goes as the belt jumps back.
    component Post: Rectangle { width: 28; height: 196; color: Theme.nightButton.face }

    Post {}
    Post { x: 1136 - width }
    Rail {}
    Rail { y: 170 }
}
