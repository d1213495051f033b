import QtQuick

// An icon on a disc.
Rectangle {
    id: badge
    property QtObject tone: Theme.clear
    property alias icon: mark.icon
    property int size: 56

    width: size; height: size
    radius: size / 2; color: tone.face

    Icon { id: mark; anchors.centerIn: parent; size: Math.round(badge.size * 0.6); color: badge.tone.ink }
}
