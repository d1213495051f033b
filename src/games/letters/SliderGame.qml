import QtQuick

Item {
    Rectangle { y: 380; width: 1136; height: 180; color: "black" }
    Item { objectName: "listContainer" }
    SliderGameBG { y: 370 }
}
