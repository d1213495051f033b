import QtQuick

Item {
    Label { objectName: "wordText"; x: -55; y: -55; width: 110; height: 110; centered: true; font.pixelSize: 84 }
}
