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

    // In the row of the buttons, between them: the movies act in the middle of the frame, and
    // the word bubble flies across below this row.
    Clip {
        id: playMark; objectName: "playMc"
        y: -271; frames: 10

        Rectangle {
            x: -width / 2; y: -31; width: paused.implicitWidth + 96; height: 62; radius: 31
            color: Qt.rgba(Theme.nightTop.r, Theme.nightTop.g, Theme.nightTop.b, 0.84)
            border { width: 3; color: Theme.white }
            opacity: playMark.progress; scale: 1.2 - 0.2 * playMark.progress

            Icon { x: 30; y: 15; icon: "play"; size: 32; color: Theme.white }
            Label {
                id: paused
                x: 72; height: 62; centered: true; text: "일시정지"
                color: Theme.white; font.pixelSize: Theme.noteText
            }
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
