import QtQuick
import Runtime

Clip {
    id: button
    readonly property bool goesOn: label === "continue"
    width: 360; height: 86
    labels: ["back", "continue"]

    Button {
        objectName: "btnBg"
        anchors.fill: parent
        text: button.goesOn ? "계속하기" : "그만하기"; textSize: Theme.titleText
        icon: button.goesOn ? "play" : "back"
        tone: button.goesOn ? Theme.action : Theme.mist
    }
}
