import QtQuick

Item {
    PartOfSpeechIcon { objectName: "icon" }
    Label { objectName: "meanText"; x: 70; color: Theme.moonlight; font.pixelSize: 36 }
}
