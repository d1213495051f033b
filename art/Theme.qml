pragma Singleton
import QtQuick

// Every colour, radius and type size of the app.
QtObject {
    readonly property color ink: "#23304A"
    readonly property color quietInk: "#5D6B84"
    readonly property color faintInk: "#A5B2C5"
    readonly property color white: "#FFFFFF"
    readonly property color dim: "#9E171C36"
    readonly property color groove: "#E2E9F0"
    readonly property color skyTop: "#CDEBFA"
    readonly property color skyBottom: "#F0FAFF"
    readonly property color nightTop: "#1E2547"
    readonly property color nightBottom: "#3B3F8F"
    // Around the stage, where the window is of another shape.
    readonly property color backdrop: skyTop
    readonly property color duskTop: "#1A5B4BC4"
    readonly property color duskBottom: "#809A4BC4"
    readonly property color slate: "#17494F"
    readonly property color moonlight: "#DDE1FF"

    // A tone colours a solid thing: its `face`, the darker `lip` under it, the `ink` written on
    // it, a `tint` for a pale surface of the same family, and the `deep` ink written on that.
    component Tone: QtObject {
        property color face
        property color lip
        property color ink: "#FFFFFF"
        property color tint
        property color deep: lip
    }
    readonly property Tone action: Tone { face: "#FF6B57"; lip: "#D14A38"; tint: "#FFE3DD" }
    readonly property Tone paper: Tone { face: "#FFFDF7"; lip: "#D5E2EA"; ink: "#23304A"; tint: "#FFFFFF" }
    readonly property Tone mist: Tone { face: "#E8F4FB"; lip: "#BFD8E8"; ink: "#23304A"; tint: "#F0FAFF" }
    readonly property Tone scrap: Tone { face: "#FFC83D"; lip: "#D9A012"; ink: "#23304A"; tint: "#FFF2CC"; deep: "#A87400" }
    readonly property Tone clear: Tone { face: "#4CC26B"; lip: "#2B8F47"; tint: "#E1F6E5" }
    readonly property Tone bar: Tone { face: "#12A5A0"; lip: "#0B7D7A"; tint: "#DFF5F3" }
    readonly property Tone barButton: Tone { face: "#2FBDB7"; lip: "#0B7D7A"; tint: "#DFF5F3" }
    readonly property Tone level: Tone { face: "#5B4BC4"; lip: "#40339A"; tint: "#E7E2FA" }
    readonly property Tone tag: Tone { face: "#1E8FD6"; lip: "#156BA3"; tint: "#DDEDFD" }
    readonly property Tone locked: Tone { face: "#D9E1EA"; lip: "#B4C0CF"; ink: "#5D6B84"; tint: "#EEF2F6" }
    readonly property Tone night: Tone { face: "#2B3266"; lip: "#171C3B"; tint: "#6F74C4" }
    readonly property Tone nightButton: Tone { face: "#4A51A3"; lip: "#1E2547"; tint: "#6F74C4" }
    readonly property Tone wood: Tone { face: "#D99A5B"; lip: "#A06A35"; tint: "#F6E3CF" }
    readonly property Tone tile: Tone { face: "#FFE29A"; lip: "#D9A012"; ink: "#23304A"; tint: "#FFF2CC" }

    readonly property int smallRadius: 16
    readonly property int radius: 22
    readonly property int largeRadius: 30
    readonly property int lip: 6

    readonly property string font: "NanumSquareRound"
    readonly property int smallText: 18
    readonly property int noteText: 22
    readonly property int bodyText: 26
    readonly property int titleText: 32
    readonly property int largeText: 40
    readonly property int hugeText: 72
}
