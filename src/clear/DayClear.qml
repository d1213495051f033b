import QtQuick

Item {
    TopComponent { objectName: "topMc" }
    Picture { x: 40; y: 506; width: 112; height: 112; name: "mascot-cheer" }
    Label { x: 164; y: 532; text: "수고했어요!\n단어를 누르면 뜻이 보여요"; color: Theme.quietInk; font.pixelSize: 20 }
    Icon { x: 1000; y: 524; size: 72; icon: "trophy"; color: Theme.scrap.face }
    Icon { x: 962; y: 528; size: 28; icon: "sparkle"; color: Theme.action.face }
    Button { objectName: "nextBtn"; x: 413; y: 510; width: 310; height: 86; text: "다음 학습"; icon: "forward"; textSize: Theme.titleText; opacity: 0 }
}
