// One of the boss quiz's two choices. A word too wide for it shows its start, and a second later
// scrolls once to its end.
#pragma once

#include "common/components/KovBtn.h"
#include "runtime/display/TextField.h"

namespace pelinor {

class BossWordButton : public KovBtn {
public:
    using KovBtn::KovBtn;

    void setWord(const QString& word);
    // Takes no more taps, and holds its word where it is.
    void close();

private:
    TextField& wordText_ = child<TextField>("wordText");
};

} // namespace pelinor
