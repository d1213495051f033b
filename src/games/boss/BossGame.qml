import QtQuick

Item {
    component Choice: Button {
        y: 480; width: 490; height: 124
        radius: Theme.largeRadius; tone: Theme.tile

        // A word shows between 20 and 470 points in; a wider one is cut there until it scrolls.
        Mask {
            x: 20; width: 450; height: 118
            Label { objectName: "wordText"; height: 118; verticalAlignment: Text.AlignVCenter; font.pixelSize: 48 }
        }
    }

    // Where a messenger has its keyboard.
    Item {
        objectName: "replyBar"

        Rectangle { y: 416; width: 1136; height: 260; radius: Theme.largeRadius; color: Theme.night.lip; opacity: 0.72 }
        Icon { x: 56; y: 434; icon: "sparkle"; size: 28; color: Theme.scrap.face }
        Label { x: 94; y: 435; text: "빈칸에 알맞은 단어를 골라 답장하세요"; color: Theme.moonlight; font.pixelSize: Theme.noteText }
        Choice { objectName: "wordBtn0"; x: 50 }
        Choice { objectName: "wordBtn1"; x: 590 }
    }
}
