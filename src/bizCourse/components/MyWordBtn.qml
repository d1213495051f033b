import QtQuick

Button { width: 224; height: 80; text: "나의 단어장"; icon: "book" }
