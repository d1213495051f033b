import QtQuick

// A small square button that shows only an icon.
Button {
    width: 60; height: 62
    radius: 18
    tone: Theme.mist
}
