import QtQuick
import Runtime

Clip {
    id: tab
    labels: ["yet", "clear", "skipped"]

    Clip {
        id: look; objectName: "wordClip"
        frames: 8; y: -16 * progress; scale: 1 + 0.2 * progress

        Panel {
            id: face; objectName: "wordSeq"
            x: -42; y: -36; width: 84; height: 70
            tone: look.progress > 0.5 ? Theme.action : [Theme.paper, Theme.clear, Theme.tile][tab.frame - 1]

            Label { objectName: "wordTxt"; anchors.fill: parent; centered: true; color: face.tone.ink; font.pixelSize: Theme.titleText }
        }
        RoundBadge {
            x: 20; y: -46; size: 30; visible: tab.frame > 1; border { width: 2; color: Theme.white }
            icon: tab.label === "clear" ? "check" : "skip"; tone: tab.label === "clear" ? Theme.clear : Theme.scrap
        }
    }
    Item { objectName: "hit"; x: -50; y: -44; width: 100; height: 88 }
}
