import QtQuick
import Runtime

Clip {
    id: bar
    width: 1136; height: 86; blocksInput: true
    labels: ["word", "BossGame", "clear", "summary"]

    Rectangle { y: 80; width: 1136; height: Theme.lip; color: Theme.night.lip }
    // The boss's battlements, behind which the chat's old bubbles leave.
    Rectangle {
        y: 80; width: 1136; height: 15; color: Theme.night.lip; visible: bar.label === "BossGame"

        Repeater {
            model: 18
            Rectangle { x: 6 + 64 * index; y: 8; width: 36; height: 14; radius: 4; color: Theme.night.lip }
        }
    }
    Rectangle { width: 1136; height: 80; color: Theme.night.face }
    Label { width: 1136; height: 80; centered: true; text: "학습 결과"; color: Theme.white; font.pixelSize: Theme.titleText; visible: bar.label === "summary" }

    IconButton { objectName: "backBtn"; x: 20; y: 9; icon: "back"; tone: Theme.nightButton }
    ScrapBtn { x: 980; y: 9; tone: Theme.nightButton; visible: bar.label === "word" || bar.label === "summary" }
    IconButton { objectName: "skipBtn"; x: 1056; y: 9; icon: "skip"; tone: Theme.nightButton; visible: bar.label === "word" }
    IconButton { objectName: "retryBtn"; x: 1056; y: 9; icon: "retry"; tone: Theme.nightButton; visible: bar.label === "summary" }
    Item {
        x: 1044; visible: bar.label === "BossGame"

        Icon { x: -104; y: 20; size: 40; icon: "crown"; color: Theme.scrap.face }
        Label { objectName: "nowText"; x: -width; y: 17; color: Theme.scrap.face; font.pixelSize: Theme.largeText }
        Label { objectName: "totalText"; x: 4; y: 29; color: Theme.moonlight }
    }
}
