/*
 * Parses a course file into a Catalog and throws a Failure at the first rule that the file breaks.
 * Decks come first: their words move into the catalog, which owns them, while days hold plain
 * pointers. Groups then become courses, stages and numbered days by copying decks, and each stage
 * is closed by a boss that gathers the words of its days. Word and course ids are checked against
 * what the catalog holds so far, so the order of reading matters: decks before groups, groups
 * before the demo history.
 */
#include "catalog/CatalogReader.h"

#include "Failure.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <pugixml.hpp>

namespace pelinor::service {
namespace {

using Node = pugi::xml_node;
using Decks = QHash<QString, Day>;

// What the app's screens have room for.
constexpr int kMaxStages = 4;
// The boss counts as one of these, which leaves room for nine other days.
constexpr int kMaxDaysInStage = 10;
constexpr int kMaxWordsInDay = 10;
constexpr int kMaxSpinnerLetters = 7;

const QHash<QString, PartOfSpeech> kPartsOfSpeech{
    {"noun", PartOfSpeech::Noun},
    {"verb", PartOfSpeech::Verb},
    {"adjective", PartOfSpeech::Adjective},
    {"adverb", PartOfSpeech::Adverb},
    {"preposition", PartOfSpeech::Preposition},
    {"conjunction", PartOfSpeech::Conjunction},
};

const QHash<QString, Motion> kMotions{
    {"hop", Motion::Hop},     {"float", Motion::Float},   {"sway", Motion::Sway},
    {"pulse", Motion::Pulse}, {"travel", Motion::Travel},
};

QString text(Node node, const char* attribute)
{
    return node.attribute(attribute).value();
}

// Gives 0 when the attribute is missing or not a number, so a check for an id above 0 catches
// both, and a group without "after" has no prerequisite.
int number(Node node, const char* attribute)
{
    return node.attribute(attribute).as_int();
}

void require(bool holds, Node node, const QString& complaint)
{
    if (holds)
        return;
    // Climbs to the nearest element with an id, so that the message can point at something: a
    // fault in a stage without one is reported under its course.
    while (!node.attribute("id") && node.parent())
        node = node.parent();
    throw Failure(QString("course file, %1 %2: %3").arg(node.name(), text(node, "id"), complaint));
}

// Checks before it reads, as QHash would give a default value for an unknown key. The value comes
// back as a copy.
template <typename Value>
Value lookUp(const QHash<QString, Value>& table, Node node, const char* attribute)
{
    const QString key = text(node, attribute);
    require(table.contains(key), node, QString("unknown %1=\"%2\"").arg(attribute, key));
    return table[key];
}

Meaning readMeaning(Node node)
{
    // A word without a second meaning comes here with a null node and gets an empty Meaning, whose
    // part of speech is None.
    return node ? Meaning{lookUp(kPartsOfSpeech, node, "as"), node.child_value()} : Meaning{};
}

Sentence readSentence(Node word, const char* language)
{
    static const QRegularExpression braced(R"(^([^{}]*)\{([^{}]+)\}([^{}]*)$)");
    const auto match = braced.match(word.child_value(language));
    require(match.hasMatch(), word, "each sentence needs one word in braces");
    return {match.captured(1), match.captured(2), match.captured(3)};
}

bool suitsItsGame(const Word& word)
{
    static const QRegularExpression playable("^[A-Za-z][A-Za-z '.?!-]+$");
    if (!playable.match(word.expression).hasMatch())
        return false;
    if (word.game == "spinner")
        return word.expression.size() <= kMaxSpinnerLetters;
    if (word.game == "sequencer")
        return word.expression.contains(' ');
    return word.game == "crusher" || word.game == "slider";
}

Word readWord(Node node)
{
    const Node meaning = node.child("meaning");
    const Node art = node.child("art");
    require(meaning && art, node, "it needs a meaning and art");
    const Word word{
        .id = number(node, "id"),
        .expression = text(node, "text"),
        .meaning = readMeaning(meaning),
        .secondMeaning = readMeaning(meaning.next_sibling("meaning")),
        .game = text(node, "game"),
        .english = readSentence(node, "en"),
        .korean = readSentence(node, "ko"),
        .art = {text(art, "picture"), text(art, "left"), text(art, "right"), text(art, "scene"),
                lookUp(kMotions, art, "motion")},
    };
    require(suitsItsGame(word), node, "its game cannot be played with it");
    // The boss offers the expression as it stands for the gap in the sentence.
    require(word.english.word == word.expression, node, "the braces must hold the word itself");
    return word;
}

Day readDeck(Node node, Catalog& catalog)
{
    Day day{.kind = node.attribute("pairs").as_bool() ? Day::Kind::Pairs : Day::Kind::Words};
    for (const Node child : node.children("word")) {
        auto word = std::make_unique<const Word>(readWord(child));
        const int id = word->id;
        // Checked before the word is stored, so ids are unique across all decks and the assignment
        // below never replaces a word that a day points to.
        require(id > 0 && !catalog.word(id), child, "it needs an id of its own");
        day.words.push_back(word.get());
        catalog.words[id] = std::move(word);
    }
    require(!day.words.empty() && std::ssize(day.words) <= kMaxWordsInDay, node,
            "a deck holds one to ten words");
    for (const Word* word : day.words) {
        // The count includes the word itself, so 2 means one partner; outside a pairs deck it does
        // not matter.
        const auto alike = std::ranges::count(day.words, word->expression, &Word::expression);
        require(day.kind != Day::Kind::Pairs || alike == 2, node,
                word->expression + " needs exactly one partner");
    }
    return day;
}

void readStage(Node node, int stage, const Decks& decks, Course& course)
{
    Day boss{.kind = Day::Kind::Boss};
    const auto append = [&](Day day) {
        // Numbers run on through the stages: two days and a boss get 1 to 3, and the next stage
        // starts at 4.
        day.number = int(course.days.size()) + 1;
        day.stage = stage;
        course.days.push_back(std::move(day));
    };
    for (const Node child : node.children("day")) {
        // The copy lets several days use one deck, each with its own number and stage.
        append(lookUp(decks, child, "deck"));
        std::ranges::copy(course.days.back().words, std::back_inserter(boss.words));
    }
    require(node.child("boss") && boss.words.size() > 1, node,
            "a stage ends with a boss, who needs two words or more");
    append(boss);
    // Stages count from 0, so the last one that fits is 3.
    require(stage < kMaxStages &&
                std::ranges::count(course.days, stage, &Day::stage) <= kMaxDaysInStage,
            node, "its days do not fit the day map");
}

void readGroup(Node node, const Decks& decks, Catalog& catalog)
{
    // Only the first course waits for the one in "after"; each later one waits for its predecessor
    // in the group.
    int prerequisite = number(node, "after");
    require(prerequisite == 0 || catalog.course(prerequisite), node,
            "it can only come after a course above it");
    // Placed in the catalog before its courses are read, so that the id check below also sees this
    // group's earlier courses.
    Group& group = catalog.groups.emplace_back(Group{
        .id = number(node, "id"),
        .title = text(node, "title"),
        .subtitle = node.child_value("subtitle"),
        .description = node.child_value("description"),
        .icon = text(node, "icon"),
        .colour = QColor(text(node, "colour")),
    });
    for (const Node child : node.children("course")) {
        Course course{.id = number(child, "id"), .groupId = group.id, .prerequisite = prerequisite};
        require(course.id > 0 && !catalog.course(course.id), child, "it needs an id of its own");
        int stage = 0;
        for (const Node stageNode : child.children("stage"))
            readStage(stageNode, stage++, decks, course);
        require(stage > 0, child, "it has no days");
        prerequisite = course.id;
        group.courses.push_back(std::move(course));
    }
    require(!group.courses.empty(), node, "it has no course");
}

DemoHistory readDemoHistory(Node node, const Catalog& catalog)
{
    DemoHistory history{.name = text(node, "name")};
    for (const Node child : node.children("sitting")) {
        require(catalog.course(number(child, "course")), child, "a sitting names no course");
        history.sittings.push_back(
            {number(child, "daysAgo"), number(child, "course"), number(child, "words")});
    }
    return history;
}

} // namespace

Catalog readCatalog(const QByteArray& xml)
{
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw Failure(
            QString("course file, byte %1: %2").arg(parsed.offset).arg(parsed.description()));

    const Node root = document.document_element();
    Catalog catalog{.released = text(root, "released"), .source = xml};
    Decks decks;
    for (const Node node : root.children("deck"))
        decks[text(node, "id")] = readDeck(node, catalog);
    for (const Node node : root.children("group"))
        readGroup(node, decks, catalog);
    for (const Node node : root.children("mentor"))
        catalog.mentors.push_back({number(node, "id"), text(node, "name"), text(node, "picture")});
    catalog.demo = readDemoHistory(root.child("demoLearner"), catalog);
    return catalog;
}

} // namespace pelinor::service
