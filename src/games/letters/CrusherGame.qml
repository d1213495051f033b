import QtQuick

Item {
    GameHint { text: "빈칸에 들어갈 글자 상자를 차례대로 깨요" }
}
