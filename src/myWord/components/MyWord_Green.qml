import QtQuick

// A speech bubble of any width, with its tail to the left.
Item {
    height: 55

    Rectangle { x: 9; y: 20; width: 15; height: 15; radius: 3; rotation: 45; antialiasing: true; color: Theme.clear.tint }
    Rectangle { x: 14; width: parent.width - 14; height: parent.height; radius: Theme.smallRadius; color: Theme.clear.tint }
}
