import QtQuick
import Runtime

Clip {
    id: panel
    property bool hasFailed: false
    readonly property bool isCurrent: label === "DOWN_COMPLETE"
    labels: ["DOWN_READY", "DOWN_LOADING", "DOWN_COMPLETE"]

    Item { objectName: "imageSp" }
    Item {
        objectName: "titleGroup"; x: 210

        FittedLabel { objectName: "titleTxt"; width: 440; height: 52; font.pixelSize: Theme.largeText }
        Label {
            objectName: "detailTxt"
            y: 58; width: 440; wrapMode: Text.Wrap; maximumLineCount: 3; lineHeight: 1.15
            color: Theme.quietInk; font { pixelSize: Theme.noteText; bold: false }
        }
    }

    Rectangle { x: 46; y: 222; width: 608; height: 186; radius: Theme.radius; color: Theme.bar.tint }
    Label { x: 76; y: 246; width: 110; horizontalAlignment: Text.AlignHCenter; text: "코스"; color: Theme.bar.lip }
    Panel {
        objectName: "subCourse"
        width: 110; height: 100; tone: Theme.bar

        Label { objectName: "courseTxt"; anchors.fill: parent; centered: true; color: Theme.white; font.pixelSize: 56 }
        RoundBadge { objectName: "downSp"; x: 84; y: -10; size: 36; icon: "download"; tone: Theme.tag }
    }

    Item {
        visible: !panel.isCurrent

        Label {
            x: 214; y: 222; height: 186; verticalAlignment: Text.AlignVCenter
            lineHeight: 1.25; font.pixelSize: Theme.noteText
            text: panel.label === "DOWN_LOADING" ? "단어 카드가 오고 있어요.\n잠시만 기다려 주세요!"
                : panel.hasFailed ? "받지 못한 자료가 있어요.\n연결을 확인하고\n다시 받아 주세요."
                : "학습 자료를 받으면\n바로 시작할 수 있어요."
        }
        Picture { x: 468; y: 228; width: 174; height: 174; name: "course-parcel" }
    }
    Button {
        objectName: "downBtn"
        x: 150; y: 428; width: 400; height: 84; visible: panel.label === "DOWN_READY"
        tone: Theme.tag; textSize: Theme.titleText
        icon: panel.hasFailed ? "retry" : "download"; text: panel.hasFailed ? "다시 받기" : "학습 자료 받기"
    }

    Item {
        visible: panel.isCurrent

        Label { x: 214; y: 260; text: "최근 학습"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
        FittedLabel { objectName: "dateTxt"; x: 316; y: 252; width: 166; height: 40; horizontalAlignment: Text.AlignRight }
        Item {
            objectName: "perSp"; x: 212; y: 356

            Label { x: 2; y: -36; text: "진도"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
            Label { objectName: "perTxt"; x: 270 - width; y: -40 }
            Rectangle { width: 272; height: 22; radius: 4; color: Theme.white }
            Mask {
                objectName: "maskSp"; x: 2; y: 2; width: 268; height: 18

                Rectangle { objectName: "barSp"; y: 2; width: 268; height: 18; radius: 3; color: Theme.clear.face }
            }
        }
        Picture { x: 490; y: 236; width: 160; height: 160; name: "mascot-cheer" }
        Button { objectName: "startBtn"; x: 150; y: 428; width: 400; height: 84; text: "학습 시작"; icon: "play"; textSize: Theme.titleText }
    }
}
