// Plays the word video over a screen: the part of hosting it that every screen does alike.
#pragma once

#include "runtime/core/Object.h"

namespace pelinor {

class WordVideoHost : public Object {
public:
    // `onOpen` hides the screen and stops what it plays; `onClose` brings it back.
    WordVideoHost(std::function<void()> onOpen, std::function<void()> onClose);

    // Plays the video of `vocaIdx` of Data. The overlay goes when this object does.
    void open();
    bool isOpen() const { return isOpen_; }

private:
    void close();
    void onDestroy() override;

    std::function<void()> onOpen_;
    std::function<void()> onClose_;
    bool isOpen_ = false;
};

} // namespace pelinor
