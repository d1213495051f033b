import QtQuick

Item {
    width: 16; height: 76

    Rectangle { x: (parent.width - width) / 2; width: 10; height: parent.height; radius: 5; color: Theme.bar.face }
}
