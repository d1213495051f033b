// One row of the my-words list: a word with its move button and its video button.
#pragma once

#include "myWord/MyWordListReply.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class MyWordList : public Clip {
public:
    // The word has been moved to the other list, and the button's animation is over.
    static constexpr Event<> LIST_CLICK{"LIST_CLICK"};
    // `vocaIdx` of Data names the word by then.
    static constexpr Event<> VIDEO_CLICK{"VIDEO_CLICK"};

    MyWordList();

    void inputData(const MyWordEntry& word);
    bool isMoving() const { return isMoving_; }

private:
    void showPicture(const QString& imageURL);
    void move();

    int index_ = 0; // The word's id.
    bool isMoving_ = false;
};

} // namespace pelinor
