import QtQuick
import Runtime

// The label's first frame shows any caption; the others are the captions of the message box.
Clip {
    id: button
    readonly property bool isSecond: objectName === "btn2"
    width: 280; height: 86

    Button {
        id: face; objectName: "btnBg"
        anchors.fill: parent
        tone: button.isSecond ? Theme.mist : Theme.action

        Clip {
            id: caption; objectName: "btnLabel"
            labels: ["", "확인", "취소", "다시보기", "리스트보기"]
            anchors.fill: parent

            Label {
                objectName: "txt"
                anchors.fill: parent; centered: true
                text: caption.label; color: face.tone.ink; font.pixelSize: Theme.titleText
            }
        }
    }
}
