// A word in a list, with its small picture and its movie button.
#pragma once

#include "runtime/display/Clip.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class WordRow : public Clip {
public:
    // `vocaIdx` of Data names the word by now.
    static constexpr Event<> VIDEO_CLICK{"VIDEO_CLICK"};

    using Clip::Clip;

    const Xml& word() const { return word_; }

protected:
    void showWord(const Xml& word);

private:
    Xml word_;
};

} // namespace pelinor
