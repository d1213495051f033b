// One of the boss quiz's two choices. A word too wide for it is shrunk to fit, and one that is
// still too wide at the smallest readable size scrolls once to its end.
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
    const int wordSize_ = wordText_.fontSize();
};

} // namespace pelinor
