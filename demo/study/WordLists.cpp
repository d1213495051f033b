/*
 * Keeps a learner's words in two groups that share no word: entries_, the listed ones from oldest
 * to newest, and unlisted_, those studied but on no list. Both are loaded once and then kept in
 * step by move and addStudied. Selections and counts come from memory, while history asks the
 * database. Words are compared by address, so callers must pass the catalog's own objects, not
 * copies.
 */
#include "study/WordLists.h"

#include <algorithm>

namespace pelinor::service {

WordLists::WordLists(Database& database, const Catalog& catalog, Key learner)
    : database_(database), learner_(learner)
{
    for (const auto& row : database.rows(
             "SELECT word, scrapped FROM listed_words WHERE learner = ? ORDER BY position",
             {learner})) {
        if (const Word* word = catalog.word(row[0].toInt())) // It may have left the course.
            entries_.push_back({word, row[1].toBool() ? List::Scrapped : List::Memorised});
    }
    // A word studied on three dates has three rows, and DISTINCT makes them one. Listed words are
    // left out, or counts would add them twice.
    for (const auto& row :
         database.rows("SELECT DISTINCT word FROM studied_words WHERE learner = ? AND word NOT IN "
                       "(SELECT word FROM listed_words WHERE learner = ?)",
                       {learner, learner})) {
        if (const Word* word = catalog.word(row[0].toInt()))
            unlisted_.push_back(word);
    }
}

std::optional<List> WordLists::listOf(const Word& word) const
{
    const auto found = std::ranges::find(entries_, &word, &Entry::word);
    return found == entries_.end() ? std::nullopt : std::optional(found->list);
}

std::vector<const Word*> WordLists::select(List list, Order order, PartOfSpeech filter) const
{
    std::vector<const Word*> words;
    for (const Entry& entry : entries_) {
        // The lists show only the first meaning, so only that one may match.
        if (entry.list == list &&
            (filter == PartOfSpeech::None || filter == entry.word->meaning.partOfSpeech))
            words.push_back(entry.word);
    }
    if (order == Order::Alphabetical || order == Order::ReverseAlphabetical)
        std::ranges::sort(words, {}, [](const Word* word) {
            // The id settles ties between expressions that differ only in case, so the order is
            // the same each time.
            return std::pair(word->expression.toLower(), word->id);
        });
    // Entries already run from oldest to newest, so Newest needs only the reversal.
    if (order == Order::Newest || order == Order::ReverseAlphabetical)
        std::ranges::reverse(words);
    return words;
}

WordCounts WordLists::counts() const
{
    const auto scrapped = std::ranges::count(entries_, List::Scrapped, &Entry::list);
    // Three memorised, two scrapped and one unlisted word give 6 studied, 3 memorised and 2
    // scrapped.
    return {.studied = int(std::ssize(entries_) + std::ssize(unlisted_)),
            .memorised = int(std::ssize(entries_) - scrapped),
            .scrapped = int(scrapped)};
}

WordCounts WordLists::counts(const std::vector<const Word*>& among) const
{
    WordCounts counts;
    for (const Word* word : among) {
        if (const auto list = listOf(*word)) {
            ++counts.studied;
            ++(list == List::Scrapped ? counts.scrapped : counts.memorised);
        } else if (std::ranges::find(unlisted_, word) != unlisted_.end()) {
            // Studied but on neither list, so no other count grows. A word never studied adds
            // nothing.
            ++counts.studied;
        }
    }
    return counts;
}

std::vector<DailyCounts> WordLists::history(int latestDates) const
{
    std::vector<DailyCounts> days;
    // Descending order makes the limit keep the latest dates, and the reversal below puts the
    // oldest first. A row whose list is NULL counts as studied but in neither total.
    for (const auto& row : database_.rows(
             "SELECT date, count(*), total(list = ?), total(list = ?) FROM studied_words "
             "WHERE learner = ? GROUP BY date ORDER BY date DESC LIMIT ?",
             {int(List::Memorised), int(List::Scrapped), learner_, latestDates}))
        days.push_back({row[0].toDate(), {row[1].toInt(), row[2].toInt(), row[3].toInt()}});
    std::ranges::reverse(days);
    return days;
}

void WordLists::move(const Word& word, List list, QDate date)
{
    // An unlisted word never equals a list and goes on. One already there keeps its place in the
    // order.
    if (listOf(word) == list)
        return;
    const bool scrapped = list == List::Scrapped;
    database_.run("REPLACE INTO listed_words (learner, word, scrapped) VALUES (?, ?, ?)",
                  {learner_, word.id, scrapped});
    // Touches only this date's row, if there is one: earlier dates keep the list they were
    // recorded with.
    database_.run("UPDATE studied_words SET list = ? WHERE learner = ? AND date = ? AND word = ?",
                  {int(list), learner_, date, word.id});
    // The word is taken out of both groups and added at the end, which makes it the newest and
    // keeps it from being counted twice.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.word == &word; });
    std::erase(unlisted_, &word);
    entries_.push_back({&word, list});
}

void WordLists::addStudied(const Word& word, QDate date)
{
    const auto list = listOf(word);
    if (!list && std::ranges::find(unlisted_, &word) == unlisted_.end())
        unlisted_.push_back(&word);
    // Without a list the column is NULL, until a move on the same date fills it in.
    database_.run("REPLACE INTO studied_words VALUES (?, ?, ?, ?)",
                  {learner_, date, word.id, list ? QVariant(int(*list)) : QVariant()});
}

} // namespace pelinor::service
