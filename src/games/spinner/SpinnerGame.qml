import QtQuick

Item {
    Label {
        y: 116; width: 1136; centered: true; color: Theme.moonlight; font { pixelSize: Theme.noteText; bold: false }
        text: "글자를 위아래로 돌려 단어를 맞추고 PUSH를 눌러요"
    }
}
