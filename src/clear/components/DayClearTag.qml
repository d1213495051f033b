import QtQuick
import Runtime

// Stands at a row's origin and shows its meanings beside it, over the other column.
Clip {
    id: tag
    labels: ["R", "L", "R2", "L2"]
    readonly property bool isRight: label.startsWith("R")
    readonly property bool hasTwo: label.endsWith("2")

    Rectangle { x: tag.isRight ? 506 : -28; y: 21; width: 22; height: 22; radius: 4; rotation: 45; color: Theme.night.face }
    Panel {
        objectName: "hit"
        x: tag.isRight ? 514 : -458; y: tag.hasTwo ? -26 : -4; width: 444; height: tag.hasTwo ? 122 : 78; tone: Theme.night

        PartOfSpeechIcon { objectName: "icon"; x: 20; y: 20 }
        FittedLabel { objectName: "meanTxt"; x: 96; y: 14; width: 332; height: 44; color: Theme.white }
        PartOfSpeechIcon { objectName: "icon2"; x: 20; y: 64; visible: tag.hasTwo }
        FittedLabel { objectName: "meanTxt2"; x: 96; y: 58; width: 332; height: 44; color: Theme.white; visible: tag.hasTwo }
    }
}
