import QtQuick

Rectangle {
    height: content.y + content.height + 20
    radius: Theme.radius; color: Theme.mist.face

    RoundBadge { x: 20; y: 20; icon: "bell"; tone: Theme.scrap }
    FittedLabel { objectName: "titleTxt"; x: 94; y: 16; width: parent.width - 290; height: 40 }
    FittedLabel {
        objectName: "dateTxt"
        x: parent.width - 184; y: 16; width: 160; height: 40; horizontalAlignment: Text.AlignRight
        color: Theme.quietInk; font.pixelSize: Theme.smallText
    }
    Label {
        id: content; objectName: "contentTxt"
        x: 94; y: 60; width: parent.width - 118; wrapMode: Text.Wrap; lineHeight: 1.2
        color: Theme.quietInk; font { pixelSize: Theme.noteText; bold: false }
    }
}
