import QtQuick

Item {
    // The code lays the mentor's portrait over the card's upper part.
    component Card: Panel {
        id: card
        property QtObject accent

        y: 110; width: 546; height: 508; visible: false

        RoundBadge { x: 22; y: 428; icon: "user"; tone: card.accent }
        FittedLabel { objectName: "nameTxt"; x: 92; y: 428; width: 250; height: 56; font.pixelSize: Theme.titleText }
        Button { x: 354; y: 424; width: 172; height: 66; text: "선택"; icon: "check" }
    }

    Card { objectName: "selectBtn0"; x: 22; accent: Theme.bar }
    Card { objectName: "selectBtn1"; x: 582; accent: Theme.level }
}
