import QtQuick
import Runtime

Item {
    width: 654; height: 155

    Panel {
        width: 654; height: 148
        sink: hit.pressed && status.label !== "locked" ? 1 : 0

        Item { objectName: "imageSp"; x: 14; y: 14; opacity: status.label === "locked" ? 0.55 : 1 }
        Label {
            objectName: "titleTxt"
            x: 150; y: 25; width: 280; elide: Text.ElideRight; font.pixelSize: Theme.titleText
            color: status.label === "locked" ? Theme.quietInk : Theme.ink
        }
        Item { objectName: "badgeSp" }
        Label { objectName: "subCourseNumTxt"; width: 78; height: 24; centered: true; color: Theme.white; font.pixelSize: Theme.smallText }
        Label {
            objectName: "subTitleTxt"
            x: 150; y: 78; width: 366; height: 56; clip: true; wrapMode: Text.Wrap
            color: Theme.quietInk; font { pixelSize: Theme.noteText; bold: false }
        }
        Clip {
            id: status; objectName: "statusMc"
            x: 580; y: 71; labels: ["", "locked", "studying", "clear"]

            Icon { x: -22; y: -22; size: 44; icon: "lock"; color: Theme.faintInk; visible: status.label === "locked" }
            Button { x: -54; y: -28; width: 108; height: 58; radius: 18; text: "학습중"; textSize: Theme.noteText; visible: status.label === "studying" }
            RoundBadge { x: -28; y: -28; icon: "check"; visible: status.label === "clear" }
        }
    }
    Item { objectName: "btn"; Clip { id: hit; objectName: "hit"; width: 654; height: 148 } }
}
