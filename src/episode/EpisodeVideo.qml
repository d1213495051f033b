import QtQuick

MovieView {
    repeatRight: 275

    IconButton { objectName: "backBtn"; x: 290; y: -302; icon: "back"; tone: Theme.paper }
    ScrapBtn { x: 365; y: -302; tone: Theme.paper }
    IconButton { objectName: "skipBtn"; x: 440; y: -302; icon: "skip"; tone: Theme.paper }
}
