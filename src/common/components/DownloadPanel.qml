import QtQuick
import Runtime

Clip {
    id: panel
    readonly property bool isStalled: label === "stalled"
    labels: ["running", "stalled"]

    Rectangle { width: 536; height: 96; radius: Theme.radius; color: panel.isStalled ? Theme.scrap.tint : Theme.tag.tint }
    Icon { x: 22; y: 16; size: 30; icon: panel.isStalled ? "clock" : "download"; color: Theme.tag.lip }
    Label { x: 62; y: 18; font.pixelSize: Theme.noteText; text: panel.isStalled ? "연결을 기다리고 있어요" : "학습 자료를 받고 있어요" }
    Label { objectName: "countTxt"; x: 436 - width; y: 21; color: Theme.quietInk; font.pixelSize: Theme.smallText }
    Label { objectName: "percentTxt"; x: 514 - width; y: 16; color: Theme.tag.lip }
    LevelBar { objectName: "downBar"; x: 22; y: 58; width: 492; height: 20; color: Theme.white; tone: Theme.tag }
}
