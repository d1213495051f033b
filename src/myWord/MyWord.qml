import QtQuick
import Runtime

Clip {
    component Selector: Item {
        id: selector
        property string caption
        property string prefix
        property alias textName: value.objectName
        x: 20; width: 295; height: 94

        Label { x: 6; text: selector.caption; color: Theme.quietInk; font.pixelSize: Theme.smallText }
        Rectangle { y: 28; width: parent.width; height: 62; radius: 18; color: Theme.mist.tint }
        Label { id: value; y: 28; width: parent.width; height: 60; centered: true }
        IconButton { objectName: selector.prefix + "LeftBtn"; y: 28; icon: "back" }
        IconButton { objectName: selector.prefix + "RightBtn"; x: parent.width - width; y: 28; icon: "forward" }
    }
    component ViewButton: Button {
        y: 446; width: 142; height: 74
        frames: 3; labels: ["off", "over", "out"]
        sink: label === "out" ? 0 : 1
    }

    Panel {
        objectName: "wordOption"
        x: 10; y: 90; width: 335; height: 545

        Clip {
            id: subTitle; objectName: "subTitle"
            readonly property QtObject tone: frame === 1 ? Theme.scrap : Theme.clear
            x: 20; y: 18; frames: 2

            Rectangle { width: 295; height: 116; radius: Theme.smallRadius; color: subTitle.tone.tint }
            Panel {
                x: 16; y: 18; width: 78; height: 82; radius: 39; tone: subTitle.tone
                Icon { anchors.centerIn: parent; size: 48; color: Theme.white; icon: subTitle.frame === 1 ? "star-filled" : "check" }
            }
            Label { x: 110; y: 18; text: subTitle.frame === 1 ? "스크랩 단어" : "암기완료 단어" }
            Label { x: 116 + total.width; y: 70; text: "개"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
        }
        Label { id: total; objectName: "listTotalNumText"; x: 130; y: 72; font.pixelSize: Theme.largeText }

        Selector { y: 148; caption: "정렬"; prefix: "order"; textName: "wordOrderText" }
        Selector { y: 250; caption: "품사"; prefix: "type"; textName: "wordTypeText" }
        Button { objectName: "searchBtn"; x: 20; y: 356; width: 295; height: 68; text: "검색"; icon: "search"; iconSize: 28; tone: Theme.bar }

        Rectangle { x: 20; y: 435; width: 295; height: 2; color: Theme.groove }
        ViewButton { objectName: "listBtn"; x: 20; text: "목록"; icon: "list"; tone: Theme.mist }
        ViewButton { objectName: "cardBtn"; x: 173; text: "카드"; icon: "cards"; tone: label === "off" ? Theme.locked : Theme.action }
    }

    MyWordBG { x: 355; y: 90; width: 770; height: 545 }
    Label { objectName: "infoTxt" }
    TopComponent { objectName: "topMc" }
}
