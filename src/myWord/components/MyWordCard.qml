import QtQuick
import Runtime

Clip {
    id: card
    property bool isAuto: false
    width: 1136; height: 640

    component Hint: Label { centered: true; color: Theme.quietInk; font.pixelSize: Theme.noteText }
    component Toggle: Button {
        id: toggle
        property QtObject litTone
        property string mark
        property string litMark: mark
        property alias caption: caption.text
        readonly property bool isOn: frame > 1
        y: 510; width: 234; height: 80
        frames: 15
        tone: isOn ? litTone : Theme.mist
        sink: pressed ? 1 : 0

        MyWordSparks { x: 50; y: 37; progress: toggle.progress }
        Rectangle {
            x: 25; y: 12; width: 50; height: 50; radius: 25
            color: Theme.white; scale: toggle.progress + 0.5 * Math.sin(Math.PI * toggle.progress)
        }
        Icon {
            x: 33; y: 20; size: 34
            icon: toggle.isOn ? toggle.litMark : toggle.mark
            color: toggle.isOn ? toggle.tone.lip : Theme.quietInk
            rotation: 360 * toggle.progress
        }
        Label { id: caption; x: 76; width: toggle.width - 94; height: 74; centered: true; color: toggle.tone.ink }
    }

    Panel { x: 16; y: 16; width: 1104; height: 612; radius: Theme.largeRadius }
    // Wide enough for the longest word that the card shows, with the listen button beside it.
    Picture { objectName: "cloud"; x: 24; y: 88; width: 548; height: 236; name: "review-cloud" }

    Button { objectName: "listBtn"; x: 40; y: 40; width: 140; height: 66; text: "목록"; icon: "list"; iconSize: 28; tone: Theme.mist }
    Label { objectName: "nowNumTxt"; x: 520; y: 46; color: Theme.bar.face; font.pixelSize: Theme.largeText }
    Label { objectName: "totalNumTxt"; y: 59; color: Theme.quietInk }

    Item {
        objectName: "wordTxtMc"
        y: 206
        Label { objectName: "wordTxt"; font.pixelSize: Theme.hugeText }
    }
    Clip {
        id: wave; objectName: "effectMc"
        x: 250; y: 206; frames: 30

        Repeater {
            model: 2
            Rectangle {
                required property int index
                readonly property real phase: (2 * wave.progress + index / 2) % 1
                x: 50 - radius; y: -radius; width: 60 + 50 * phase; height: width; radius: width / 2
                color: "transparent"; border { width: 4; color: Theme.bar.face }
                opacity: (1 - phase) * Math.min(1, 8 * wave.progress, 8 * (1 - wave.progress))
            }
        }
    }
    IconButton { objectName: "wordBtn"; x: 270; y: 176; radius: 30; icon: "speaker"; tone: Theme.bar }

    Button {
        objectName: "movBtn"
        x: 90; y: 372; width: 320; height: 134; tone: Theme.mist

        Item { objectName: "pictureMc"; x: 16; y: 14 }
        Rectangle {
            x: 10; y: 8; width: 112; height: 112; radius: 18
            color: "transparent"; border { width: 6; color: Theme.mist.face }
        }
        RoundBadge { x: 134; y: 42; size: 44; icon: "play"; tone: Theme.action }
        Label { x: 188; anchors.verticalCenter: parent.verticalCenter; text: "영상 보기" }
    }
    Hint { x: 90; y: 520; width: 320; height: 36; text: "좌우로 밀어서 넘겨요"; font.pixelSize: Theme.smallText }

    // The note that the post-it covers, with the meaning on one line and its tag to the left. It
    // runs from below the listen button to above the toggles, and holds the widest meaning, 490
    // points centred on 860, with the tag 70 points to its left.
    Picture { objectName: "note"; x: 528; y: 240; width: 584; height: 240; name: "post-it" }
    Label { objectName: "meanTxt"; font.pixelSize: 56; elide: Text.ElideRight; visible: false }
    PartOfSpeechIcon { objectName: "icon"; y: 311; visible: false }
    Hint { objectName: "nextHint"; x: 528; y: 398; width: 584; height: 40; text: "한 번 더 누르면 다음 단어"; visible: !card.isAuto && post.progress === 1 }

    // The sheet rolls up from its lower edge to a narrow roll under the tape, clear of the meaning.
    Clip {
        id: post; objectName: "postMc"
        readonly property real sheet: 240 - 214 * progress
        readonly property real curl: 30 * Math.min(1, 5 * progress)
        x: 528; y: 240; frames: 60

        Item {
            width: 584; height: post.sheet; clip: true

            Picture { width: 584; height: 240; name: "post-it" }
            Picture { x: 282; y: 124; width: 220; height: 16; name: "post-it-line" }
            Picture { x: 92; y: 50; width: 170; height: 170; name: "mascot" }
            Label { x: 286; y: 92; text: "무슨 뜻일까요?"; font.pixelSize: Theme.titleText }
            Label { x: 288; y: 148; text: "눌러서 확인해요"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
        }
        Panel {
            x: -4; y: post.sheet - height + 6; width: 592; height: post.curl
            radius: height / 2; tone: Theme.scrap; visible: height > 12
        }
        Rectangle { x: 232; y: -14; width: 120; height: 32; radius: 4; rotation: -3; antialiasing: true; color: Theme.barButton.face; opacity: 0.75 }
    }
    Clip { objectName: "postBtn"; x: 528; y: 240; width: 584; height: 240 }

    Toggle { objectName: "starBtn"; x: 528; width: 282; caption: "스크랩"; mark: "star"; litMark: "star-filled"; litTone: Theme.scrap }
    Toggle { objectName: "boxBtn"; x: 830; width: 282; caption: "암기완료"; mark: "check"; litTone: Theme.clear }
}
