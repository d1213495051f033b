import QtQuick

// A rounded surface on a darker lip. Its contents lie on the face, which `sink` (0 to 1) presses down.
Item {
    id: panel
    default property alias contents: face.data
    property QtObject tone: Theme.paper
    property real radius: Theme.radius
    property real lip: Theme.lip
    property real sink: 0

    Rectangle {
        y: panel.lip; width: panel.width; height: panel.height - panel.lip
        radius: panel.radius; color: panel.tone.lip
    }
    Rectangle {
        id: face
        y: panel.sink * (panel.lip - 1); width: panel.width; height: panel.height - panel.lip
        radius: panel.radius; color: panel.tone.face
    }
}
