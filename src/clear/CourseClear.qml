import QtQuick

Item {
    TopComponent { objectName: "topMc" }
    Picture { x: 24; y: 106; width: 500; height: 282; name: "confetti" }
    Picture { x: 70; y: 130; width: 400; height: 400; name: "burst" }
    Item { objectName: "stampMc"; x: 270; y: 330 }
    Picture { x: 40; y: 450; width: 160; height: 160; name: "mascot-cheer" }

    Label { x: 540; y: 136; text: "코스를 모두 마쳤어요!"; font.pixelSize: Theme.largeText }
    component Fact: Item {
        property alias caption: name.text
        property alias valueName: value.objectName
        y: 210

        Label { id: name; color: Theme.quietInk; font.pixelSize: Theme.noteText }
        FittedLabel { id: value; y: 30; width: 166; height: 40 }
    }
    Fact { x: 544; caption: "시작한 날"; valueName: "sDateTxt" }
    Fact { x: 728; caption: "마친 날"; valueName: "eDateTxt" }
    Fact { x: 912; caption: "학습 일수"; valueName: "daysTxt" }
    component Total: StatTile { y: 306; width: 170; height: 160; countSize: 60 }
    Total { x: 540; countName: "studyTxt"; caption: "학습" }
    Total { x: 724; countName: "completeTxt"; caption: "암기완료"; tone: Theme.clear }
    Total { x: 908; countName: "scrapTxt"; caption: "스크랩"; tone: Theme.scrap }
    Button { objectName: "nextBtn"; x: 540; y: 500; width: 538; height: 86; text: "다른 코스 보기"; textSize: Theme.titleText }
}
