// How far one learner has come. Only the cells are stored; the state of every day, course and
// group, and with it all unlocking, follows from them.
#pragma once

#include "catalog/Catalog.h"
#include "store/Database.h"

#include <QDate>

#include <compare>

namespace pelinor::service {

// A place in a day: one of its words, counted from 1, or its boss.
struct Cell {
    static constexpr int kBoss = 0;

    int course = 0;
    int day = 0;
    int position = kBoss;

    auto operator<=>(const Cell&) const = default;
};

enum class CellStatus { Yet, Skipped, Clear };
enum class Status { Locked, Studying, Clear };

class Progress {
public:
    Progress(Database& database, const Catalog& catalog, Key learner);

    CellStatus status(const Cell& cell) const;
    Status status(const Course& course, const Day& day) const;
    Status status(const Course& course) const;
    Status status(const Group& group) const;

    int percent(const Course& course, const Day& day) const;
    int percent(const Course& course) const;

    // The position of the day's first word that was never opened.
    std::optional<int> nextWord(const Course& course, const Day& day) const;
    std::vector<QDate> studyDates(const Course& course) const; // Oldest first.

    void skip(const Cell& cell); // Leaves a cleared cell clear.
    void clear(const Cell& cell, QDate date);

private:
    bool isOpen(const Course& course) const;

    Database& database_;
    const Catalog& catalog_;
    Key learner_;
    std::map<Cell, CellStatus> cells_;
};

} // namespace pelinor::service
