import QtQuick

Rectangle {
    radius: Theme.radius; color: Theme.mist.face

    Picture { x: 24; y: parent.height - 196; width: 180; height: 180; name: "mascot" }
}
