import QtQuick
import Runtime

Item {
    Item {
        objectName: "row"
        x: 100; y: 100

        Rectangle { x: -50; y: -20; width: 300; height: 100; color: "red" }
        Clip { objectName: "button"; width: 60; height: 60; labels: ["off", "on"]; frames: 5 }
    }
    Mask {
        objectName: "window"
        x: 500; y: 100; width: 100; height: 100

        Rectangle { objectName: "masked"; x: 500; y: 100; width: 300; height: 100 }
    }
    Clip { objectName: "cover"; width: 1136; height: 640; blocksInput: true; visible: false }
    Label { objectName: "text"; y: 400; width: 900; centered: true }
}
