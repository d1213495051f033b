// One word or phrase of the course, with its example sentence and what to draw for it.
#pragma once

#include <QString>

namespace pelinor::service {

// The values are the protocol's codes; it has none numbered 6.
enum class PartOfSpeech { None, Noun, Verb, Adjective, Adverb, Preposition, Conjunction = 7 };

struct Meaning {
    PartOfSpeech partOfSpeech = PartOfSpeech::None;
    QString text;
};

// A sentence, cut around the word that it illustrates.
struct Sentence {
    QString before;
    QString word;
    QString after;

    QString text() const { return before + word + after; }
};

enum class Motion { Hop, Float, Sway, Pulse, Travel };

struct WordArt {
    QString picture; // This and the two beside it are emoji.
    QString left;
    QString right;
    QString scene;
    Motion motion = Motion::Hop;
};

struct Word {
    int id = 0;
    QString expression;
    Meaning meaning;
    Meaning secondMeaning;
    QString game;
    Sentence english;
    Sentence korean;
    WordArt art;
};

} // namespace pelinor::service
