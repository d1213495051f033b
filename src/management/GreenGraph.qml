import QtQuick

GraphSegment { tone: Theme.clear; icon: "check" }
