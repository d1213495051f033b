import QtQuick
import Runtime

Clip {
    id: point
    readonly property bool isCurrent: label === "selected"
    labels: ["yet", "clear", "skipped", "selected"]

    Item { x: -15; y: -15; width: 30; height: 30 }
    RoundBadge {
        x: -size / 2; y: -size / 2; size: [16, 22, 22, 28][point.frame - 1]
        tone: [Theme.paper, Theme.clear, Theme.scrap, Theme.action][point.frame - 1]
        icon: ["", "check", "skip", ""][point.frame - 1]
        border { width: point.isCurrent ? 3 : 0; color: Theme.white }
    }
}
