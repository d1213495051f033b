import QtQuick

Item {
    width: 110; height: 246

    Rectangle { anchors.fill: parent; color: Theme.paper.face }
    Rectangle { y: 70; width: 110; height: 110; color: Theme.scrap.tint }
    Mask {
        width: 110; height: 246

        Item {
            objectName: "slots"

            SpinnerText { objectName: "above"; x: 55; y: 5 }
            SpinnerText { objectName: "centre"; x: 55; y: 125 }
            SpinnerText { objectName: "below"; x: 55; y: 245 }
        }
    }
    // The drum curves away at the top and the bottom.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.dim }
            GradientStop { position: 0.28; color: "transparent" }
            GradientStop { position: 0.72; color: "transparent" }
            GradientStop { position: 1; color: Theme.dim }
        }
    }
    Item { objectName: "hit"; y: -50; width: 110; height: 350 }
}
