// What stands in for the platform's input method. Like a desktop's it shows no soft keyboard,
// unless a test makes one present: that one comes up when a field takes the focus, as a phone's
// does, and goes down when the focus leaves the fields or the learner closes it.
#pragma once

#include <QRectF>

#include <memory>

namespace pelinor::harness {

class StandInKeyboard {
public:
    // Where it covers the window while it is up.
    static constexpr QRectF kArea{0, 340, 1136, 300};

    // Takes the place of the platform's input method until it goes.
    StandInKeyboard();
    ~StandInKeyboard();

    bool isUp() const;
    // As the learner does with its own key: the field keeps the focus.
    void close();

    bool isPresent = false;

private:
    class Context;
    std::unique_ptr<Context> context_;
};

} // namespace pelinor::harness
