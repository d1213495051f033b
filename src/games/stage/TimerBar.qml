import QtQuick

Item {
    visible: false

    Rectangle { x: 20; y: -13; width: 347; height: 22; radius: 11; color: Theme.night.lip }
    Mask {
        id: window; objectName: "maskClip"
        x: 45; y: -13; width: 322; height: 22

        Rectangle { objectName: "mcTimeBar"; x: 25; y: -13; width: window.x + window.width - 25; height: 22; radius: 11; color: Theme.scrap.face }
    }
    Rectangle {
        objectName: "mcClock"
        x: -4; y: -29; width: 54; height: 54; radius: 27; color: Theme.white

        Rectangle { objectName: "spColckRed"; anchors.fill: parent; radius: 27; color: Theme.action.face; opacity: 0 }
        Icon { anchors.centerIn: parent; size: 38; icon: "clock"; color: Theme.ink }
    }
}
