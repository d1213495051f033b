import QtQuick

Item {
    component Half: WordRow {
        width: 450

        Mask {
            x: 80; y: 18; width: 210; height: 34
            Label { objectName: "meanTxt"; x: 80; y: 22; font.pixelSize: Theme.noteText }
        }
        KnowButton { width: 84; icon: ""; x: 296 }
    }
    FittedLabel { objectName: "wordTxt"; width: 124; height: 68; font.pixelSize: 30 }
    Half { objectName: "wordClip0"; x: 132 }
    Half { objectName: "wordClip1"; x: 590 }
}
