/*
 * Looks up days, words and courses by number or id and gives null for one that is not there; the
 * pointers lead to objects that the catalog owns.
 */
#include "catalog/Catalog.h"

#include <algorithm>

namespace pelinor::service {

const Day* Course::day(int number) const
{
    const auto found = std::ranges::find(days, number, &Day::number);
    return found == days.end() ? nullptr : &*found;
}

std::vector<const Word*> Course::words() const
{
    std::vector<const Word*> all;
    for (const Day& day : days) {
        for (const Word* word : day.words) {
            // A boss repeats the words of its stage's days, so without this check they would come
            // twice. First appearance sets the order.
            if (std::ranges::find(all, word) == all.end())
                all.push_back(word);
        }
    }
    return all;
}

const Word* Catalog::word(int id) const
{
    const auto found = words.find(id);
    return found == words.end() ? nullptr : found->second.get();
}

const Course* Catalog::course(int id) const
{
    for (const Group& group : groups) {
        const auto found = std::ranges::find(group.courses, id, &Course::id);
        if (found != group.courses.end())
            return &*found;
    }
    return nullptr;
}

} // namespace pelinor::service
