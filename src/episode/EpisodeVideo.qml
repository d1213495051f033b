import QtQuick

MovieView {
    repeatRight: 275
    standby: [
        Picture { x: 478; y: 120; width: 180; height: 180; name: "mascot" },
        Label { y: 352; width: 1136; centered: true; text: "영상을 기다리고 있어요"; color: Theme.white; font.pixelSize: Theme.titleText },
        Label { y: 400; width: 1136; centered: true; text: "영상이 나오지 않으면 맨 오른쪽 위 » 버튼으로 이 단어를 건너뛰어요"; color: Theme.moonlight; font.pixelSize: Theme.noteText }
    ]

    IconButton { objectName: "backBtn"; x: 290; y: -302; icon: "back"; tone: Theme.paper }
    ScrapBtn { x: 365; y: -302; tone: Theme.paper }
    IconButton { objectName: "skipBtn"; x: 440; y: -302; icon: "skip"; tone: Theme.paper }
    Button {
        objectName: "hitVideo2"
        x: -548; y: -302; width: 190; height: 62; radius: 18; visible: false
        text: "재생 / 멈춤"; textSize: Theme.noteText; tone: Theme.paper
    }
}
