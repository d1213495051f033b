import QtQuick
import Runtime

Item {
    Clip {
        objectName: "bgSp"; labels: ["WEB"]

        PagePanel { x: 8; y: 88; width: 1120; height: 560 }
        Picture { x: 880; y: 110; width: 200; height: 200; name: "mascot" }
    }
    component Heading: Item {
        property alias text: name.text
        property alias icon: badge.icon
        property alias tone: badge.tone
        x: 56

        RoundBadge { id: badge; y: -26; size: 52 }
        Label { id: name; x: 70; y: -height / 2 }
    }
    component Choice: Button {
        width: 150; height: 68; labels: ["off", "on"]; sink: pressed ? 1 : 0
        tone: label === "on" ? Theme.bar : Theme.mist; icon: label === "on" ? "check" : ""; iconSize: 24
    }
    Heading { y: 156; text: "배경 음악"; icon: "music"; tone: Theme.bar }
    VolumeController { objectName: "musicController"; x: 390; y: 156 }
    Heading { y: 246; text: "효과음"; icon: "speaker"; tone: Theme.tag }
    VolumeController { objectName: "soundController"; x: 390; y: 246 }

    Heading { y: 354; text: "카드 자동 넘김"; icon: "cards"; tone: Theme.clear }
    Choice { id: auto; objectName: "cardBtn_auto"; x: 370; y: 322; text: label === "on" ? "켜짐" : "꺼짐" }
    Item {
        x: 580; y: 322; opacity: auto.label === "on" ? 1 : 0.45

        Choice { objectName: "cardBtn_slow"; text: "느리게" }
        Choice { objectName: "cardBtn_normal"; x: 166; text: "보통" }
        Choice { objectName: "cardBtn_fast"; x: 332; text: "빠르게" }
    }
    Heading { y: 448; text: "게임 속도"; icon: "gamepad"; tone: Theme.level }
    Choice { objectName: "mGameBtn_slow"; x: 370; y: 416; text: "느리게" }
    Choice { objectName: "mGameBtn_normal"; x: 536; y: 416; text: "보통" }
    Choice { objectName: "mGameBtn_fast"; x: 702; y: 416; text: "빠르게" }

    Rectangle { x: 56; y: 512; width: 1024; height: 2; color: Theme.groove }
    Label { objectName: "verText"; x: 60; y: 556; color: Theme.quietInk; font { pixelSize: Theme.noteText; bold: false } }
    Button { objectName: "resetBtn"; x: 830; y: 532; width: 250; height: 72; text: "학습 초기화"; icon: "trash" }
    TopComponent { objectName: "topMc" }
}
