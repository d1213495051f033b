import QtQuick

WordRow {
    FittedLabel { objectName: "wordTxt"; x: 80; width: 218; height: 68; font.pixelSize: 30 }
    KnowButton {}
}
