import QtQuick

// The pelican above the app's name and motto. The origin is the top centre.
Item {
    id: logo
    property real reveal: 1

    Picture {
        x: -140; y: 60 * (1 - logo.reveal); width: 280; height: 280
        name: logo.reveal > 0 && logo.reveal < 1 ? "mascot-cheer" : "mascot"
    }
    Item {
        y: 284 + 40 * (1 - logo.reveal); opacity: logo.reveal

        Picture { x: -180; width: 360; height: 90; name: "wordmark" }
        Label { x: -250; y: 98; width: 500; centered: true; text: "장면으로 기억하는 영단어"; color: Theme.quietInk }
    }
}
