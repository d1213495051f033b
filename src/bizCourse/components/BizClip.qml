import QtQuick
import Runtime

Clip {
    id: tile
    readonly property bool isBoss: label === "BOSS"
    property bool showsCounts
    property bool hasProgress
    width: 104; height: 108
    labels: ["NORMAL", "BOSS"]

    Clip {
        id: status; objectName: "clip"
        labels: ["ready", "locked", "studying", "clear"]

        Clip { id: effect; objectName: "bizClipEffect"; frames: 10 }
        Panel {
            id: face
            width: tile.width; height: tile.height; radius: 20
            sink: effect.progress; scale: 1 - 0.06 * effect.progress
            tone: tile.isBoss && status.label !== "locked" ? Theme.level
                : [Theme.action, Theme.locked, Theme.bar, Theme.clear][status.frame - 1]

            Label {
                objectName: "dayTxt"
                y: tile.isBoss ? 42 : 8; width: tile.width; height: tile.isBoss ? 26 : 42; centered: true; elide: Text.ElideRight
                color: face.tone.ink; font.pixelSize: tile.isBoss ? Theme.noteText : Theme.titleText
            }
            Icon {
                x: (tile.width - size) / 2; y: 5; size: 38; icon: tile.isBoss ? "crown" : ""
                color: status.label === "locked" ? Theme.quietInk : Theme.scrap.face
            }
            Icon {
                x: (tile.width - size) / 2; y: tile.isBoss ? 70 : 56; size: tile.isBoss ? 24 : 32; color: face.tone.ink
                visible: !counts.active && !bar.active
                icon: status.label === "locked" ? "lock" : status.label === "clear" ? "check" : "play"
            }
            // A map has up to forty tiles, so these two are built only where they show.
            Loader {
                id: counts
                x: tile.width / 2 - 26; y: 50; active: status.label === "clear" && tile.showsCounts
                sourceComponent: Item {
                    Icon { y: 1; size: 20; icon: "check"; color: Theme.white }
                    Label { objectName: "completeTxt"; x: 26; color: Theme.white; font.pixelSize: Theme.smallText }
                    Icon { y: 25; size: 20; icon: "star-filled"; color: Theme.tile.face }
                    Label { objectName: "scrapTxt"; x: 26; y: 24; color: Theme.white; font.pixelSize: Theme.smallText }
                }
            }
            // The bar runs from x 20 to 108, and is scaled to the tile.
            Loader {
                id: bar
                x: tile.width / 2; y: tile.isBoss ? 82 : 72; scale: (tile.width - 20) / 88
                active: status.label === "studying" && tile.hasProgress
                sourceComponent: Item {
                    x: -64; y: -7

                    Rectangle { x: 20; width: 88; height: 14; radius: 7; color: Theme.bar.lip }
                    Mask {
                        objectName: "maskSp"; x: -68; width: 88; height: 14
                        Rectangle { objectName: "barSp"; x: 20; width: 88; height: 14; radius: 7; color: Theme.scrap.face }
                    }
                }
            }
        }
        Item { objectName: "hit"; width: tile.width; height: tile.height }
    }
}
