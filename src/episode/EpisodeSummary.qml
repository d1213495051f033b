import QtQuick

Item {
    // Quiets the finished game, until the background covers it.
    Rectangle { y: 86; width: 1136; height: 554; color: Theme.dim; opacity: word.opacity }
    Item { objectName: "backdrop" }
    Item { id: panels; objectName: "panels" }

    // The small word panel's trimmings: they come with it, and go as it grows and the bar slides in.
    Item {
        opacity: (panels.children.length > 0 ? panels.children[0].opacity : 0) * (bar.visible ? Math.pow(bar.y / 120, 4) : 1)

        Rectangle { x: 261; y: 176; width: 618; height: 296; radius: Theme.smallRadius; color: "transparent"; border { width: 3; color: Theme.scrap.tint } }
        Tag { x: 570 - width / 2; y: 136; height: 54; tone: Theme.bar; text: "듣고 따라 말해요"; textSize: Theme.bodyText }
        Icon { x: 282; y: 196; size: 40; icon: "sparkle"; color: Theme.scrap.face }
        Icon { x: 826; y: 196; size: 32; icon: "sparkle"; color: Theme.action.face }
        Picture { x: 110; y: 376; width: 200; height: 200; name: "mascot" }
    }

    Item { id: word; objectName: "wordTxtMc"; x: 570; y: 315; Label { objectName: "wordTxt"; x: -width / 2; font.pixelSize: Theme.hugeText } }
    component Meaning: Label { x: 600 - width / 2; height: 62; verticalAlignment: Text.AlignVCenter; color: Theme.quietInk; font.pixelSize: Theme.largeText }
    Meaning { objectName: "meanTxt" }
    Meaning { objectName: "meanTxt2" }
    PartOfSpeechIcon { objectName: "icon"; visible: false }
    PartOfSpeechIcon { objectName: "icon2"; visible: false }
    Item {
        y: -20
        WordSpeaker { objectName: "effectMc"; x: 570; y: 380; span: 28; visible: frame > 1 }
    }

    Item {
        objectName: "bottomContainer"; visible: false

        Label { x: 76; y: 476; text: "점수"; color: Theme.quietInk }
        Label { objectName: "scoreTxt"; x: 256 - width; y: 454; text: "0"; color: Theme.action.face; font.pixelSize: 56 }
        Label { objectName: "totalScoreTxt"; x: 266; y: 478; color: Theme.quietInk }
        LevelBar { objectName: "scoreBar"; x: 70; y: 524; width: 456; height: 24; tone: Theme.action }
        Button { objectName: "retryBtn"; x: 640; y: 488; width: 196; height: 96; text: "다시 하기"; icon: "retry"; tone: Theme.mist }
        Button { objectName: "nextBtn"; x: 852; y: 488; width: 218; height: 96; text: "다음 단어"; icon: "forward" }
    }
    Item {
        objectName: "bonus"; x: 375; y: 455; visible: false
        Label { objectName: "bonusTxt"; x: 10; y: 24; color: Theme.level.face; font.pixelSize: Theme.titleText }
    }
    LevelPanel { objectName: "expContainer"; x: 48; y: 566; visible: false }
    GameTopContainer { id: bar; objectName: "topContainer"; visible: false }
}
