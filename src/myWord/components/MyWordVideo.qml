import QtQuick

MovieView {
    IconButton { objectName: "backBtn"; x: -548; y: -302; icon: "back"; tone: Theme.paper }
}
