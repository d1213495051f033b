import QtQuick

Item {
    component Key: Rectangle {
        id: key
        property QtObject tone
        property alias icon: mark.icon
        property alias text: caption.text

        y: 118; width: caption.width + 64; height: 44; radius: 22; color: tone.tint

        Rectangle {
            x: 7; y: 7; width: 30; height: 30; radius: 15; color: key.tone.face
            Icon { id: mark; anchors.centerIn: parent; size: 18; color: Theme.white }
        }
        Label { id: caption; x: 46; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.smallText }
    }

    Label { x: 240; y: 120; text: "일별 학습 현황"; font.pixelSize: Theme.titleText }
    Key { x: 690; tone: Theme.bar; icon: "book"; text: "학습 단어" }
    Key { x: 842; tone: Theme.clear; icon: "check"; text: "암기완료" }
    Key { x: 988; tone: Theme.scrap; icon: "star-filled"; text: "스크랩" }

    Rectangle { x: 208; y: 174; width: 908; height: 428; radius: Theme.radius; color: Theme.mist.face }
    Label { x: 250; y: 186; width: 70; horizontalAlignment: Text.AlignRight; text: "단어 수"; font.pixelSize: Theme.smallText; color: Theme.quietInk }
    Rectangle { x: 334; y: 535; width: 776; height: 4; radius: 2; color: Theme.faintInk }
}
