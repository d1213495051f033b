import QtQuick
import Runtime

// The frame number is the service's code for the part of speech.
Clip {
    id: clip
    readonly property var names: ["명사", "동사", "형용사", "부사", "전치사", "대명사", "접속사", "감탄사"]
    readonly property var tones: [Theme.tag, Theme.action, Theme.clear, Theme.level, Theme.bar]

    width: 64; height: 32
    frames: names.length

    Tag { width: clip.width; text: clip.names[clip.frame - 1]; tone: clip.tones[(clip.frame - 1) % clip.tones.length] }
}
