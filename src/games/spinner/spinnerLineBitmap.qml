import QtQuick

Rectangle { width: 4; height: 246; color: Theme.paper.lip }
