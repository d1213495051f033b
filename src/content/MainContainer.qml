import QtQuick

Item {
    Logo { x: 568; y: 40 }
    Button { objectName: "startBtn"; x: 418; y: 500; width: 300; height: 86; text: "학습 시작"; textSize: Theme.titleText }
}
