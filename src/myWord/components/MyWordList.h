// One row of the my-words list: a word with its move button and its video button.
#pragma once

#include "myWord/MyWordListReply.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class Bitmap;

class MyWordList : public Clip {
public:
    // The word has been moved to the other list, and the button's animation is over.
    static constexpr Event<> LIST_CLICK{"LIST_CLICK"};
    // `vocaIdx` of Data names the word by then.
    static constexpr Event<> VIDEO_CLICK{"VIDEO_CLICK"};

    MyWordList();

    // Shows a dark box where the word's picture goes, until showPicture().
    void inputData(const MyWordEntry& word);
    // A null picture, one that failed to load, leaves the box.
    void showPicture(const QImage& picture);
    bool isMoving() const { return isMoving_; }
    int vocaIdx() const { return index_; }

private:
    void move();

    Bitmap* picture_ = nullptr;
    int index_ = 0; // The word's id.
    bool isMoving_ = false;
};

} // namespace pelinor
