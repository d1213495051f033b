import QtQuick

Item {
    GameHint { text: "지나가는 글자 중에서 빈칸의 글자를 차례대로 눌러요" }
    Rectangle { y: 380; width: 1136; height: 180; color: "black" }
    Item { objectName: "listContainer" }
    SliderGameBG { y: 370 }
}
