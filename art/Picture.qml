import QtQuick
import Runtime

// An SVG picture, drawn at the window's own resolution. Give it a width and a height.
Image {
    property string name
    property string tint

    source: name && width > 0 && height > 0 ? "image://svg/" + name + "?" + encodeURIComponent(tint) : ""
    sourceSize: Qt.size(Math.ceil(width * Stage.pixelRatio), Math.ceil(height * Stage.pixelRatio))
}
