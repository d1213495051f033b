import QtQuick

Item {
    Item { objectName: "cardContainer" }
    TopComponent { objectName: "topMc" }
}
