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
    // Calls back once the picture, or the box in its place, is shown.
    void loadPicture(std::function<void()> then = {});

protected:
    // Unless `loadsPicture` is false: then the picture waits for loadPicture().
    void showWord(const Xml& word, bool loadsPicture = true);

private:
    Xml word_;
};

} // namespace pelinor
