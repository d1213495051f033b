/*
 * Reads and writes a word's cue as two times in seconds and two points. A word with no saved row
 * gets its cue from movieCue.
 */
#include "store/Cues.h"

namespace pelinor::service {

Cue loadCue(Database& database, const Word& word)
{
    const auto row = database.row(
        "SELECT first_time, second_time, start_x, start_y, end_x, end_y FROM cues WHERE word = ?",
        {word.id});
    if (!row)
        return movieCue(word);
    const auto at = [&](int column) { return row->at(column).toDouble(); };
    return {Seconds(at(0)), Seconds(at(1)), {at(2), at(3)}, {at(4), at(5)}};
}

void saveCue(Database& database, const Word& word, const Cue& cue)
{
    // No columns are named, so the values must stay in the table's own column order.
    database.run("REPLACE INTO cues VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {word.id, cue.first.count(), cue.second.count(), cue.start.x(), cue.start.y(),
                  cue.end.x(), cue.end.y()});
}

} // namespace pelinor::service
