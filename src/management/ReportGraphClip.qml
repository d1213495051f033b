import QtQuick

Item {
    Label { objectName: "dayTxt"; x: -8; y: 14; width: 91; height: 30; centered: true; elide: Text.ElideRight; font.pixelSize: Theme.noteText; color: Theme.quietInk }
    Item {
        objectName: "tagSp"
        Rectangle { x: 31; y: 27; width: 13; height: 13; radius: 2; rotation: 45; antialiasing: true; color: Theme.bar.face }
        Rectangle { x: 5; width: 65; height: 36; radius: 14; color: Theme.bar.face }
        Label { objectName: "txt"; x: 7; width: 61; height: 36; centered: true; elide: Text.ElideRight; font.pixelSize: Theme.noteText; color: Theme.white }
    }
}
