import QtQuick

// A block of a bar, marked with its list's icon when there is room for one.
Rectangle {
    id: segment
    property QtObject tone
    property alias icon: mark.icon

    radius: 6; color: tone.face

    Icon { id: mark; anchors.centerIn: parent; size: 22; color: Theme.white; visible: segment.height >= 28 }
}
