/*
 * Finds where a learner goes from a word by walking the day's list in a circle, starting behind
 * that word. The next word still marked "yet" wins; without one, a word that was new leads to the
 * cleared day, and an old one to its neighbour or, at the list's end, to the word selection.
 */
#include "episode/NextWord.h"

namespace pelinor {

int indexOfWord(const Xml& wordList, const QString& cellOrder)
{
    const std::vector<Xml> words = wordList.children("word");
    const auto found =
        std::ranges::find_if(words, [&](const Xml& word) { return word["wordSeq"] == cellOrder; });
    return found == words.end() ? 0 : int(found - words.begin());
}

Destination destinationAfter(const Xml& wordList, const QString& cellOrder, bool wasNew,
                             Direction direction)
{
    const std::vector<Xml> words = wordList.children("word");
    if (words.empty())
        return {Data::CONTENT_SELECT_WORD, cellOrder};
    const Id onward =
        direction == Direction::Next ? Data::CONTENT_EPISODE_WORD : Data::CONTENT_SELECT_WORD;

    const auto current = size_t(indexOfWord(wordList, cellOrder));
    size_t target = current;
    // With three words, the current one at 1 and just 0 marked "yet", target goes 2, then 0.
    // Returning to current ends the loop, at once in a one-word list.
    do
        target = (target + 1) % words.size();
    while (target != current && words[target]["status"] != "yet");

    if (words[target]["wordSeq"] != cellOrder)
        return {onward, words[target]["wordSeq"].text()};
    if (wasNew)
        return {Data::CONTENT_DAY_CLEAR, cellOrder};
    if (target + 1 == words.size())
        return {Data::CONTENT_SELECT_WORD, cellOrder};
    return {onward, words[target + 1]["wordSeq"].text()};
}

} // namespace pelinor
