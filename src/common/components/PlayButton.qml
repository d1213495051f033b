import QtQuick

// Its label says what a tap will do.
IconButton {
    labels: ["play", "pause"]
    icon: label; tone: Theme.action; sink: pressed ? 1 : 0
}
