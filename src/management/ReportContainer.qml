import QtQuick

Item {
    // Each key is marked as the chart marks its count: the studied words by the tag above a bar,
    // the memorised and the scrapped words by a block of the bar.
    component Key: Rectangle {
        id: key
        property QtObject tone
        property alias icon: mark.icon
        property alias text: caption.text
        property bool isTag: false

        y: 118; width: caption.width + 64; height: 44; radius: 22; color: tone.tint

        Rectangle {
            x: 20; y: 29; width: 8; height: 8; radius: 1; rotation: 45; antialiasing: true
            color: key.tone.face; visible: key.isTag
        }
        Rectangle {
            x: 8; y: key.isTag ? 6 : 7; width: 32; height: key.isTag ? 26 : 30
            radius: key.isTag ? 10 : 6; color: key.tone.face
            Icon { id: mark; anchors.centerIn: parent; size: 18; color: Theme.white }
        }
        Label { id: caption; x: 48; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.smallText }
    }

    Label { x: 240; y: 120; text: "일별 학습 현황"; font.pixelSize: Theme.titleText }
    Key { x: 690; tone: Theme.bar; icon: "book"; text: "학습 단어"; isTag: true }
    Key { x: 842; tone: Theme.clear; icon: "check"; text: "암기완료" }
    Key { x: 988; tone: Theme.scrap; icon: "star-filled"; text: "스크랩" }

    Rectangle { x: 208; y: 174; width: 908; height: 428; radius: Theme.radius; color: Theme.mist.face }
    Label { x: 250; y: 186; width: 70; horizontalAlignment: Text.AlignRight; text: "단어 수"; font.pixelSize: Theme.smallText; color: Theme.quietInk }
    Rectangle { x: 334; y: 535; width: 776; height: 4; radius: 2; color: Theme.faintInk }
}
