import QtQuick

// Stands in for the web engine, which is too heavy to start in every test.
Rectangle {
    property url url

    Label { anchors.centerIn: parent; text: "웹 페이지"; color: Theme.faintInk }
}
