import QtQuick

// The page slides up by as much as 164 while a soft keyboard is up; both fields stay in sight.
Item {
    Logo { x: 290; y: 124 }

    Panel {
        objectName: "loginForm"
        x: 560; y: 100; width: 520; height: 496; radius: Theme.largeRadius

        Label { x: 44; y: 18; text: "아이디"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
        InputBox { x: 40; y: 52; width: 440; inputName: "idText"; hintName: "idForm"; hint: "아이디를 입력하세요"; icon: "user" }
        Label { x: 44; y: 138; text: "비밀번호"; color: Theme.quietInk; font.pixelSize: Theme.noteText }
        InputBox {
            x: 40; y: 172; width: 440
            inputName: "pwText"; hintName: "pwForm"; hint: "비밀번호를 입력하세요"; icon: "key"; secret: true
        }
        Button { objectName: "loginBtn"; x: 40; y: 302; width: 440; height: 80; text: "로그인"; textSize: Theme.titleText }
        Item {
            objectName: "btnContainer"
            x: 40; y: 398

            Button { objectName: "joinBtn"; width: 440; height: 68; text: "회원가입"; tone: Theme.mist }
        }
    }
}
