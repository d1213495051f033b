import QtQuick

IconButton { width: 66; height: 110; icon: "forward"; iconSize: 40; tone: Theme.paper }
