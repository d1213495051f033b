import QtQuick

TitledDialog {
    Item {
        objectName: "effectMc"

        Picture { x: -110; y: -110; width: 220; height: 220; name: "burst" }
        Picture { x: -300; y: -40; width: 170; height: 170; name: "mascot-cheer" }
        Icon { x: 150; y: -60; size: 48; icon: "sparkle"; color: Theme.scrap.face }
        Icon { x: 215; y: 5; icon: "sparkle"; color: Theme.action.face }
        Icon { x: 160; y: 50; size: 26; icon: "sparkle"; color: Theme.bar.face }
    }
    Label {
        objectName: "messageText"
        x: 18; width: parent.width - 36; height: 56; centered: true; color: Theme.quietInk
    }
    Label {
        objectName: "messageText1"
        x: 18; width: parent.width - 36; height: 76; centered: true; color: Theme.level.face; font.pixelSize: 56
    }
}
