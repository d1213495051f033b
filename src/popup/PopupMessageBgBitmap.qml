import QtQuick

// A dialog's paper at any size. The margin around it is room for its shadow.
Item {
    default property alias contents: paper.contents

    data: [
        Rectangle {
            x: 7; y: 22; width: parent.width - 40; height: parent.height - 32
            radius: Theme.largeRadius + 4; color: Theme.nightTop; opacity: 0.18
        },
        Panel { id: paper; objectName: "paper"; x: 11; y: 14; width: parent.width - 48; height: parent.height - 34; radius: Theme.largeRadius }
    ]
}
