import QtQuick

IconButton { width: 66; height: 110; icon: "back"; iconSize: 40; tone: Theme.paper }
