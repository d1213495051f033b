import QtQuick
import Runtime

Clip {
    id: page
    labels: ["CONTENT_MANAGEMENT_SUMMARY", "CONTENT_MANAGEMENT_REPORT"]

    // The chosen tab is of one piece with the sheet; the other stands apart.
    component Tab: Item {
        id: tab
        property bool chosen
        property alias icon: mark.icon
        property alias text: caption.text

        x: 12; width: 184; height: 136

        Panel { width: tab.chosen ? 230 : 172; height: tab.height; tone: tab.chosen ? Theme.paper : Theme.mist }
        Rectangle {
            x: 54; y: 16; width: 64; height: 64; radius: 32
            color: tab.chosen ? Theme.bar.face : Theme.white
            Icon { id: mark; anchors.centerIn: parent; size: 36; color: tab.chosen ? Theme.white : Theme.quietInk }
        }
        Label {
            id: caption
            y: 86; width: 172; height: 32; centered: true
            font.pixelSize: Theme.noteText; color: tab.chosen ? Theme.bar.lip : Theme.quietInk
        }
    }

    Panel { x: 196; y: 96; width: 930; height: 532; radius: Theme.largeRadius }
    Tab { objectName: "btn0"; y: 130; icon: "user"; text: "학습 요약"; chosen: page.frame === 1 }
    Tab { objectName: "btn1"; y: 278; icon: "chart"; text: "학습 현황"; chosen: page.frame === 2 }
    Rectangle { x: 196; y: 126; width: 50; height: 300; color: Theme.paper.face }
    Picture { name: "mascot"; x: 14; y: 450; width: 176; height: 176 }

    TopComponent { objectName: "topMc" }
}
