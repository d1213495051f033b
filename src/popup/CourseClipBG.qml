import QtQuick

Rectangle {
    width: 680; height: 222
    radius: Theme.radius; color: Theme.mist.face

    Label { y: 10; width: parent.width; height: 40; centered: true; text: "학습할 코스를 골라 주세요"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
}
