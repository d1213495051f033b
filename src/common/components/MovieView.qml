import QtQuick
import Runtime

// A movie with its script and controls, centred on the origin. A view adds its own buttons.
Item {
    id: view
    property real repeatRight: 548
    // What shows for as long as the movie has no picture.
    property alias standby: sky.data

    Clip {
        x: -568; y: -320; width: 1136; height: 640
        blocksInput: true

        Picture { id: sky; width: 1136; height: 640; name: "night" }
        Item { objectName: "videoClip" }
    }

    // The band keeps the script readable over any picture.
    Rectangle {
        readonly property real widest: Math.max(english.implicitWidth, korean.implicitWidth)
        x: -width / 2; y: 152; width: widest + 60; height: 140
        radius: Theme.largeRadius; color: Theme.nightTop; opacity: 0.84
        visible: widest > 0
    }
    Label {
        id: english; objectName: "engTxt"
        x: -568; width: 1136; horizontalAlignment: Text.AlignHCenter
        color: Theme.white; font.pixelSize: Theme.largeText
    }
    Label {
        id: korean; objectName: "korTxt"
        x: -568; width: 1136; horizontalAlignment: Text.AlignHCenter
        color: Theme.moonlight; font { pixelSize: 30; bold: false }
    }

    Item { objectName: "hitVideo"; x: -568; y: -320; width: 1136; height: 640 }

    Clip {
        id: playMark; objectName: "playMc"
        y: -40; frames: 10

        Rectangle {
            x: -70; y: -70; width: 140; height: 140; radius: 70
            color: Theme.dim; border { width: 5; color: Theme.white }
            opacity: playMark.progress; scale: 1.4 - 0.4 * playMark.progress

            Icon { anchors.centerIn: parent; icon: "play"; size: 76; color: Theme.white }
        }
    }

    Button {
        id: repeat; objectName: "repeatBtn"
        readonly property bool isOn: progress > 0.5
        x: view.repeatRight - width; y: -302; width: 150; height: 62; radius: 18
        frames: 10; sink: pressed ? 1 : Math.sin(Math.PI * progress); visible: false
        icon: "repeat"; iconSize: 28; text: isOn ? "반복 켬" : "반복 끔"; textSize: Theme.noteText
        tone: isOn ? Theme.bar : Theme.paper
    }
}
