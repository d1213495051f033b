import QtQuick
import Runtime

Clip {
    width: 1136; height: 82
    blocksInput: true

    Rectangle { y: 76; width: 1136; height: Theme.lip; color: Theme.bar.lip }
    Rectangle { width: 1136; height: 76; color: Theme.bar.face }

    Clip {
        id: title; objectName: "titleMc"
        readonly property var titles: ({
            CONTENT_MAIN: "펠리노르",
            CONTENT_LOGIN: "로그인",
            CONTENT_JOIN: "회원가입",
            CONTENT_SELECT_COURSE: "코스 선택",
            CONTENT_BIZ_COURSE: "",
            CONTENT_SELECT_WORD_KNOW: "아는 단어 확인",
            CONTENT_SELECT_WORD: "오늘의 단어",
            CONTENT_DAY_CLEAR: "오늘의 학습 완료",
            CONTENT_COURSE_CLEAR: "코스 완료",
            CONTENT_BOSS_COURSE: "보스 퀴즈",
            CONTENT_MY_WORD: "나의 단어장",
            CONTENT_MANAGEMENT: "학습 관리",
            CONTENT_SETUP: "설정",
            CONTENT_SELECT_MENTOR: "멘토 선택"
        })
        labels: Object.keys(titles)

        Label {
            objectName: "titleTxt"
            x: 268; width: 600; height: 76; centered: true; elide: Text.ElideRight
            text: title.titles[title.label] ?? ""
            color: Theme.white; font.pixelSize: Theme.titleText
        }
    }

    IconButton { objectName: "backBtn"; x: 20; y: 7; icon: "back"; tone: Theme.barButton }
    IconButton { objectName: "listBtn"; x: 20; y: 7; icon: "list"; tone: Theme.barButton; visible: false }
    IconButton { objectName: "settingBtn"; x: 980; y: 7; icon: "settings"; tone: Theme.barButton; visible: false }
    IconButton { objectName: "logoutBtn"; x: 1056; y: 7; icon: "logout"; tone: Theme.barButton; visible: false }

    component ListSwitch: Button {
        x: 886; y: 7; width: 230; height: 62; radius: 18
        textSize: Theme.noteText; iconSize: 26; visible: false
    }
    ListSwitch { objectName: "wordViewBtn"; text: "암기완료 보기"; icon: "check"; tone: Theme.paper }
    ListSwitch { objectName: "scrapBtn"; text: "스크랩 보기"; icon: "star"; tone: Theme.paper }
}
