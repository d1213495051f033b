import QtQuick

Item {
    TopComponent { objectName: "topMc" }
    Picture { x: 40; y: 500; width: 116; height: 116; name: "mascot" }
    Label { x: 164; y: 530; text: "이미 아는 단어는\n눌러서 표시해요"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
    Button { objectName: "startBtn"; x: 413; y: 514; width: 310; height: 86; text: "학습 시작"; icon: "play"; textSize: Theme.titleText }
}
