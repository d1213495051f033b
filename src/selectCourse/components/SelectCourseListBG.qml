import QtQuick

Item {
    Panel { x: 2; y: 6; width: parent.width - 2; height: parent.height - 10; tone: Theme.mist }
}
