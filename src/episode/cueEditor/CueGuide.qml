import QtQuick

Item {
    // Each line is long enough to cross the frame from wherever the pointer is.
    Item {
        objectName: "crosshair"; visible: false

        Rectangle { x: -1136; width: 2272; height: 1; color: "red" }
        Rectangle { y: -640; width: 1; height: 1280; color: "red" }
    }
}
