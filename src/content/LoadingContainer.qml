import QtQuick
import Runtime

Item {
    Clip {
        id: logo; objectName: "logoMc"
        frames: 12

        Logo { x: 568; y: 80; reveal: logo.progress }
    }
}
