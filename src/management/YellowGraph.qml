import QtQuick

GraphSegment { tone: Theme.scrap; icon: "star-filled" }
