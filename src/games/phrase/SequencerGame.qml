import QtQuick

Item {
    GameHint { text: "빈칸에 들어갈 단어를 차례대로 눌러요" }

    // The chalkboard that the phrase is written on.
    Panel {
        x: 26; y: 146; width: 1084; height: 219; tone: Theme.wood

        Rectangle { x: 8; y: 8; width: 1068; height: 199; radius: Theme.smallRadius; color: Theme.slate }
        Rectangle { x: 960; y: 198; width: 44; height: 9; radius: 4; color: Theme.white }
        Rectangle { x: 1012; y: 198; width: 28; height: 9; radius: 4; color: Theme.action.face }
    }
}
