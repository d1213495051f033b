import QtQuick
import Runtime

Clip {
    id: card
    frames: 10

    Item {
        objectName: "outerCard"

        Item { objectName: "groupSp" }
        Clip {
            id: game; objectName: "gameMc"
            x: -240; y: -154; opacity: 0
            labels: ["", "crusher", "slider", "spinner", "sequencer"]

            Button {
                width: 196; height: 46; radius: 20; tone: Theme.level; visible: game.frame > 1
                icon: "gamepad"; iconSize: 28; textSize: Theme.noteText
                text: ["", "상자 깨기", "글자 잡기", "슬롯 돌리기", "순서 맞추기"][game.frame - 1]
            }
        }
        Item { objectName: "wordTxtMc"; y: -14; Label { objectName: "wordTxt"; x: -width / 2; font.pixelSize: 76 } }
        Button {
            objectName: "startBtn"
            x: -116; y: 96 - 20 * card.progress; width: 232; height: 78; opacity: card.progress
            text: "학습하기"; icon: "play"; textSize: 30
        }
    }
    Item {
        objectName: "innerCard"; x: 46; y: -6

        Item { objectName: "charSp"; x: -283; y: 60 }
        // A studied word that isn't scrapped may be memorised or in neither list: its seal says
        // only that it was studied.
        Clip {
            id: stamp; objectName: "scrapSp"
            property bool wasSkipped
            readonly property int look: label === "scrap" ? 0 : wasSkipped ? 1 : 2
            x: 120; y: -186; width: 116; height: 116; opacity: 0; visible: false
            labels: ["scrap", "complete"]

            Clip {
                objectName: "shine"
                anchors.fill: parent; frames: 15
                rotation: 12 * progress; scale: 1 + 0.22 * Math.sin(Math.PI * progress)

                Panel {
                    id: seal
                    anchors.fill: parent; radius: 56; tone: [Theme.scrap, Theme.tile, Theme.clear][stamp.look]

                    Icon { x: 36; y: 16; size: 44; icon: ["star-filled", "skip", "check"][stamp.look]; color: seal.tone.ink }
                    Label { y: 62; width: 116; centered: true; text: ["스크랩", "건너뜀", "학습완료"][stamp.look]; color: seal.tone.ink; font.pixelSize: 20 }
                }
            }
        }
    }
}
