import QtQuick

Item {
    GameHint { text: "글자를 위아래로 돌려 단어를 맞추고 PUSH를 눌러요" }
}
