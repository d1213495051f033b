import QtQuick

// The sheet behind a page's contents, drawn to any size.
Item {
    property alias tone: sheet.tone

    Panel { id: sheet; objectName: "pageSheet"; x: 6; y: 4; width: parent.width - 12; height: parent.height - 20; radius: Theme.largeRadius }
}
