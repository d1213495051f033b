// One learner's scrapped and memorised words, the words studied on each date, and the list in
// which each of those ended that date. A word is in one list at most: a lost game lists no word.
#pragma once

#include "catalog/Catalog.h"
#include "store/Database.h"

#include <QDate>

namespace pelinor::service {

// The values of both are the protocol's codes.
enum class List { Scrapped = 1, Memorised };
enum class Order { Newest = 1, Oldest, Alphabetical, ReverseAlphabetical };

struct WordCounts {
    int studied = 0; // Listed or not.
    int memorised = 0;
    int scrapped = 0;
};

struct DailyCounts {
    QDate date;
    WordCounts counts;
};

class WordLists {
public:
    WordLists(Database& database, const Catalog& catalog, Key learner);

    std::optional<List> listOf(const Word& word) const;

    // PartOfSpeech::None selects every word.
    std::vector<const Word*> select(List list, Order order, PartOfSpeech filter) const;

    WordCounts counts() const;
    WordCounts counts(const std::vector<const Word*>& among) const;
    std::vector<DailyCounts> history(int latestDates) const; // Oldest first.

    void move(const Word& word, List list, QDate date);
    // Counts the word as studied on the date, in whichever list it now is, or in neither.
    void addStudied(const Word& word, QDate date);

private:
    struct Entry {
        const Word* word;
        List list;
    };

    Database& database_;
    Key learner_;
    std::vector<Entry> entries_;        // Oldest first.
    std::vector<const Word*> unlisted_; // Studied, and in neither list.
};

} // namespace pelinor::service
