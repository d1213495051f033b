import QtQuick
import Runtime

// It fades in late, so that a quick reply shows no flicker.
Clip {
    id: clip
    frames: 17
    visible: frame > 1

    Panel {
        x: 478; y: 252; width: 180; height: 136; radius: Theme.largeRadius
        tone: Theme.night
        opacity: Math.max(0, 2 * clip.progress - 1)

        Clip {
            id: dots; objectName: "dots"
            x: 42; y: 48; frames: 48

            Repeater {
                model: [Theme.action.face, Theme.scrap.face, Theme.bar.face]
                Rectangle {
                    x: 36 * index
                    y: -18 * Math.max(0, Math.sin(2 * Math.PI * (dots.progress - index / 6)))
                    width: 24; height: 24; radius: 12; color: modelData
                }
            }
        }
        Label { y: 84; width: 180; centered: true; text: "불러오는 중"; color: Theme.white; font.pixelSize: Theme.noteText }
    }
}
