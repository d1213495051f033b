import QtQuick
import Runtime

Item {
    // Wider than on the other pages: the terms' web page stands at (20, 100), and its square corner
    // must stay within the sheet's rounded one.
    PagePanel { x: 2; y: 84; width: 1132; height: 564 }
    component PageFrame: Rectangle { x: 18; width: 534; height: 172; color: Theme.white; border { width: 2; color: Theme.paper.lip } }
    PageFrame { y: 98 }
    PageFrame { y: 315 }

    component Check: Clip {
        id: check
        property int checkedFrame: 2
        property alias text: caption.text
        readonly property bool isChecked: frame === checkedFrame
        x: 20; width: 530; height: 48; frames: 2

        Rectangle {
            x: 4; y: 7; width: 34; height: 34; radius: 10
            color: check.isChecked ? Theme.clear.face : Theme.white
            border { width: 3; color: check.isChecked ? Theme.clear.face : Theme.faintInk }

            Icon { anchors.centerIn: parent; size: 26; icon: "check"; color: Theme.white; visible: check.isChecked }
        }
        Label { id: caption; x: 50; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.noteText }
    }
    Check { objectName: "btn0"; y: 268; text: "이용약관에 동의합니다 (필수)" }
    Check { objectName: "btn1"; y: 488; text: "개인정보 취급 방침에 동의합니다 (필수)" }
    Check { objectName: "sms"; y: 548; checkedFrame: 1; text: "문자로 학습 소식을 받겠습니다 (선택)" }

    component Field: InputBox {
        property alias caption: name.text
        x: 730; width: 380; height: 68

        Label { id: name; x: -150; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.noteText }
    }
    Field { y: 104; caption: "아이디"; inputName: "idText"; hintName: "idInfo"; hint: "영문·숫자 5~12자" }
    Field { y: 186; caption: "이름"; inputName: "nameText" }
    Field { y: 268; caption: "비밀번호"; inputName: "pwText"; hintName: "pwInfo"; hint: "5~20자"; secret: true }
    Field { y: 350; caption: "비밀번호 확인"; inputName: "pwText2"; secret: true }
    Field { y: 432; caption: "휴대폰 번호"; inputName: "telText"; hintName: "telInfo"; hint: "숫자만 입력" }
    Button { objectName: "joinBtn"; x: 580; y: 526; width: 530; height: 86; text: "가입하기"; textSize: Theme.titleText }
    TopComponent { objectName: "topMc" }
}
