import QtQuick

// One of pictures/icons, in any colour.
Picture {
    property string icon
    property color color: Theme.ink
    property int size: 32

    width: size
    height: size
    name: icon ? "icons/" + icon : ""
    tint: color.toString()
}
