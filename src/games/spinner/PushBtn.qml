import QtQuick

Button { width: 132; height: 140; radius: 66; tone: Theme.scrap; text: "PUSH"; textSize: Theme.titleText }
