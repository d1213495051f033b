import QtQuick

// The knob's x runs from -19 to 325; its middle lies 19 further right, over the track.
Item {
    Rectangle { y: -8; width: 344; height: 16; radius: 8; color: Theme.groove }
    Mask {
        objectName: "maskBar"; y: -8; width: 344; height: 16

        Item { id: bar; objectName: "bar"; x: -342 }
        Rectangle { y: -8; width: Math.max(16, bar.x + 342); height: 16; radius: 8; color: Theme.bar.face }
    }
    Item {
        objectName: "cursor"; x: -19; y: -2

        Item { x: -26; y: -40; width: 90; height: 84 }
        Panel { x: -5; y: -24; width: 48; height: 54; radius: 24; tone: Theme.action }
        Rectangle { x: 11; y: -8; width: 16; height: 16; radius: 8; color: Theme.white }
    }
}
