import QtQuick
import Runtime

Clip {
    width: 1136; height: 640
    blocksInput: true

    Picture { width: 1136; height: 640; name: "night" }
    Item { objectName: "videoClip" }
    IconButton { objectName: "backBtn"; x: 20; y: 18; icon: "back"; tone: Theme.paper }
    Panel {
        x: 168; y: 532; width: 800; height: 90; tone: Theme.night

        PlayButton { objectName: "playButton"; x: 14; y: 11 }
        LevelBar { objectName: "timeBar"; x: 98; y: 33; width: 672; color: Theme.night.lip }
    }
}
