import QtQuick

Panel { tone: Theme.mist; lip: 4 }
