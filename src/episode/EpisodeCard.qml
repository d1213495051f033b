import QtQuick
import Runtime

Item {
    Clip {
        objectName: "_cardFrontSp"
        x: -568; y: -320; width: 1136; height: 640; blocksInput: true

        Daylight {}
        Panel { x: 24; y: 24; width: 1088; height: 532; radius: Theme.largeRadius }
        Item { objectName: "markSp"; x: 50; y: 55; width: 400; height: 90; clip: true }
        IconButton { objectName: "backBtn"; x: 858; y: 52; icon: "back" }
        ScrapBtn { x: 933; y: 52 }
        IconButton { objectName: "skipBtn"; x: 1008; y: 52; icon: "skip" }

        Item { objectName: "wordTxtMc"; x: 470; Label { objectName: "wordTxt"; x: -width; font.pixelSize: 76 } }
        component Meaning: Label { x: 470 - width; color: Theme.quietInk; font.pixelSize: Theme.largeText }
        Meaning { objectName: "meanTxt" }
        Meaning { objectName: "meanTxt2" }
        PartOfSpeechIcon { objectName: "icon" }
        PartOfSpeechIcon { objectName: "icon2"; y: 410 }
        WordSpeaker { objectName: "effectMc"; x: 426 }
        Item { objectName: "imageSp"; x: 540; y: 150; width: 529; height: 336 }
        Item { objectName: "points"; y: 580 }
    }
}
