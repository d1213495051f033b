import QtQuick

// The groove of a scroll indicator, drawn to any length.
Item {
    Rectangle {
        x: (parent.width - width) / 2; y: 3; width: 10; height: parent.height - 6
        radius: 5; color: Theme.paper.lip
    }
}
