import QtQuick
import Runtime

Clip {
    width: 730; height: 133

    Panel { y: 3; width: 730; height: 126 }
    Item { objectName: "pictureMc" }
    // Rounds the picture's corners.
    Rectangle {
        x: 25; y: 10; width: 70; height: 70; radius: Theme.smallRadius
        color: "transparent"; border { width: 5; color: Theme.paper.face }
    }
    MyWord_Green { objectName: "bubble"; x: 90; y: 20 }
    Label { objectName: "engText"; x: 127; y: 20; height: 55; verticalAlignment: Text.AlignVCenter; font.pixelSize: Theme.titleText }
    PartOfSpeechIcon { objectName: "icon"; x: 28; y: 82 }
    FittedLabel { objectName: "korText"; x: 108; y: 82; width: 385; height: 32; color: Theme.quietInk }

    component Caption: Label { y: 55; width: parent.width; height: 26; centered: true; font.pixelSize: Theme.smallText }

    Button {
        objectName: "movBtn"
        x: 506; y: 17; width: 96; height: 94; tone: Theme.mist

        Icon { x: 29; y: 12; size: 38; icon: "movie"; color: Theme.tag.face }
        Caption { text: "영상" }
    }
    Button {
        id: move; objectName: "btn"
        readonly property bool completes: label === "complete"
        x: 614; y: 17; width: 100; height: 94
        labels: ["complete", "scrap"]
        tone: completes ? Theme.clear : Theme.scrap
        sink: pressed ? 1 : 0

        Clip {
            id: cheer; objectName: "mc"
            x: 50; y: 31; frames: 15

            MyWordSparks { progress: cheer.progress }
            Icon {
                x: -19; y: -19; size: 38; color: move.tone.ink
                icon: move.completes ? "check" : cheer.frame > 1 ? "star-filled" : "star"
                scale: 1 + 0.6 * Math.sin(Math.PI * cheer.progress)
            }
        }
        Caption { text: move.completes ? "암기완료" : "스크랩"; color: move.tone.ink }
    }
}
