// One learner's scrapped and memorised words, and how many joined them on each date.
// A studied word is in exactly one of the two lists.
#pragma once

#include "catalog/Catalog.h"
#include "store/Database.h"

#include <QDate>

namespace pelinor::service {

// The values of both are the protocol's codes.
enum class List { Scrapped = 1, Memorised };
enum class Order { Newest = 1, Oldest, Alphabetical, ReverseAlphabetical };

struct WordCounts {
    int memorised = 0;
    int scrapped = 0;

    int studied() const { return memorised + scrapped; }
};

struct DailyCounts {
    QDate date;
    WordCounts counts;
};

class WordLists {
public:
    WordLists(Database& database, const Catalog& catalog, int learner);

    std::optional<List> listOf(const Word& word) const;

    // PartOfSpeech::None selects every word.
    std::vector<const Word*> select(List list, Order order, PartOfSpeech filter) const;

    WordCounts counts() const;
    WordCounts counts(const std::vector<const Word*>& among) const;
    std::vector<DailyCounts> history(int latestDates) const; // Oldest first.

    void move(const Word& word, List list, QDate date);
    void addStudied(const Word& word, List list, QDate date);

private:
    struct Entry {
        const Word* word;
        List list;
    };

    Database& database_;
    int learner_;
    std::vector<Entry> entries_; // Oldest first.
};

} // namespace pelinor::service
