import QtQuick

RoundBadge { size: 112; icon: "user"; tone: Theme.bar }
