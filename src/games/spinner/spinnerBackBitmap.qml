import QtQuick

// The cabinet, with room for the meaning under the reels, on two feet.
Item {
    Rectangle { x: 30; y: parent.height - 20; width: 60; height: 37; radius: 10; color: Theme.night.lip }
    Rectangle { x: parent.width - 90; y: parent.height - 20; width: 60; height: 37; radius: 10; color: Theme.night.lip }
    Panel { anchors.fill: parent; radius: 36; lip: 8; tone: Theme.level }
}
