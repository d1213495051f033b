import QtQuick

// One line under the top bar that says how the game is played.
Label { y: 113; width: 1136; centered: true; color: Theme.moonlight; font { pixelSize: Theme.noteText; bold: false } }
