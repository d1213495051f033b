import QtQuick

Button {
    readonly property bool isKnown: frame === 2
    objectName: "knowBtn"
    x: parent.width - 72 - width; y: 6; width: 122; height: 56; radius: 14
    sink: pressed ? 1 : 0
    tone: isKnown ? Theme.clear : Theme.paper
    icon: isKnown ? "check" : ""; iconSize: 24
    text: isKnown ? "알아요" : "몰라요"; textSize: Theme.noteText
}
