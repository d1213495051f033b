import QtQuick

Item {
    Rectangle { y: Math.min(8, parent.height); width: parent.width - 6; height: parent.height - y; radius: 6; color: Theme.ink; opacity: 0.08 }
}
