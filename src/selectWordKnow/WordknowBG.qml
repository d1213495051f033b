import QtQuick

PagePanel {}
