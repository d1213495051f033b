import QtQuick

Rectangle {
    height: 116
    radius: Theme.radius; color: Theme.mist.face

    Item { objectName: "imageSp"; x: 18; y: 16 }
    FittedLabel { objectName: "titleTxt"; x: 124; y: 16; width: parent.width - 330; height: 42 }
    Label {
        objectName: "detailTxt"
        x: 124; y: 64; width: parent.width - 148; height: 30; clip: true; elide: Text.ElideRight
        color: Theme.quietInk; font { pixelSize: Theme.noteText; bold: false }
    }
    Tag { x: parent.width - width - 24; y: 20; textName: "dateTxt"; tone: Theme.bar; visible: text !== "" }
}
