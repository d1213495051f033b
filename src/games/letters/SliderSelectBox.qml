import QtQuick

// It carries its own stretch of the belt, so that the belt is seen to move.
LetterBox {
    Repeater {
        model: 4
        Rectangle { x: -13 + 45 * index; y: 92; width: 39; height: 16; radius: 5; color: Theme.night.tint }
    }
}
