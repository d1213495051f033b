// Everything there is to study: groups of courses of days of words. It never changes in a run.
#pragma once

#include "catalog/Word.h"

#include <QByteArray>
#include <QColor>

#include <map>
#include <memory>
#include <vector>

namespace pelinor::service {

struct Day {
    enum class Kind { Words, Pairs, Boss };

    int number = 0; // From 1, through the whole course.
    int stage = 0;  // The row of the day map, from 0.
    Kind kind = Kind::Words;
    std::vector<const Word*> words; // For a boss, those that it may ask about.

    bool isBoss() const { return kind == Kind::Boss; }
};

struct Course {
    int id = 0;
    int groupId = 0;
    int prerequisite = 0; // The course that must be clear before this one opens; 0 for none.
    std::vector<Day> days;

    const Day* day(int number) const;
    std::vector<const Word*> words() const; // Each once.
};

struct Group {
    int id = 0;
    QString title;
    QString subtitle;
    QString description; // HTML
    QString icon;        // An emoji.
    QColor colour;
    std::vector<Course> courses;
};

struct Mentor {
    int id = 0;
    QString name;
    QString picture; // An emoji.
};

struct DemoHistory {
    struct Sitting {
        int daysAgo = 0;
        int courseId = 0;
        int words = 0;
    };

    QString name;
    std::vector<Sitting> sittings;
};

struct Catalog {
    QString released;
    QByteArray source;
    std::map<int, std::unique_ptr<const Word>> words;
    std::vector<Group> groups;
    std::vector<Mentor> mentors;
    DemoHistory demo;

    // Null for an unknown id.
    const Word* word(int id) const;
    const Course* course(int id) const;
};

} // namespace pelinor::service
