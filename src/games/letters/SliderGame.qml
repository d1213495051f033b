import QtQuick

Item {
    GameHint { text: "지나가는 글자 중에서 빈칸의 글자를 차례대로 눌러요" }
    // The belt's bed: a channel of the night sky, deepest under the upper rail.
    Rectangle {
        y: 380; width: 1136; height: 180
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.nightBottom }
        }
    }
    Item { objectName: "listContainer" }
    SliderGameBG { y: 370 }
}
