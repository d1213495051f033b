import QtQuick
import Runtime

// One word of the phrase, standing on its bar. The origin is the middle of the bar's top edge.
Clip {
    id: slot
    property real selectBarW: 61
    labels: ["NONE_BAR", "DEFAULT_BAR", "SELECT_BAR", "COMPLETE_BAR"]

    Rectangle {
        readonly property bool isNext: slot.label === "SELECT_BAR"
        x: -width / 2; y: -90; width: slot.selectBarW; height: 103; radius: Theme.smallRadius
        color: isNext ? Theme.scrap.face : Theme.white; opacity: isNext ? 0.24 : 0.1
        visible: isNext || slot.label === "DEFAULT_BAR"
    }
    Rectangle {
        x: -width / 2; width: slot.selectBarW; height: 13; radius: 6.5
        color: ["transparent", Theme.faintInk, Theme.scrap.face, Theme.clear.face][slot.frame - 1]
    }
    Icon { x: -20; y: -62; size: 40; icon: slot.label === "SELECT_BAR" ? "down" : ""; color: Theme.scrap.face }
    Label {
        objectName: "wordText"
        x: -width / 2; y: -height; visible: slot.label === "NONE_BAR" || slot.label === "COMPLETE_BAR"
        color: slot.label === "NONE_BAR" ? Theme.white : Theme.scrap.face
    }
}
