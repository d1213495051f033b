import QtQuick

Item {
    component Choice: Button {
        y: 480; width: 490; height: 112; radius: Theme.largeRadius; tone: Theme.tile

        Item {
            x: 20; width: 450; height: 106; clip: true
            Item { x: -20; Label { objectName: "wordText"; height: 106; verticalAlignment: Text.AlignVCenter; font.pixelSize: 48 } }
        }
    }
    Item { objectName: "chat"; y: 100 }
    Choice { objectName: "wordBtn0"; x: 50 }
    Choice { objectName: "wordBtn1"; x: 590 }
}
