import QtQuick

// The backdrop of the study screens. It is built from pieces, because one picture of the whole
// stage would take megabytes.
Rectangle {
    width: 1136; height: 640
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.skyTop }
        GradientStop { position: 1; color: Theme.skyBottom }
    }

    component Cloud: Picture { height: Math.round(width * 80 / 172); name: "cloud" }
    Cloud { x: 31; y: 98; width: 198 }
    Cloud { x: 368; y: 28; width: 103 }
    Cloud { x: 560; y: 100; width: 129 }
    Cloud { x: 912; y: 153; width: 198 }
    Cloud { x: 238; y: 303; width: 103 }
    Cloud { x: 798; y: 318; width: 103 }
    Picture { y: 370; width: 1136; height: 270; name: "hills" }
}
