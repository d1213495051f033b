import QtQuick

// One line that shrinks to its width, and is cut short if that is not enough.
Label {
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.smallText
    elide: Text.ElideRight
}
