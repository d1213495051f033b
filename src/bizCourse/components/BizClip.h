// One day on the day map, and its variants for the layouts of other editions.
#pragma once

#include "common/Data.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class BizClip : public Clip {
public:
    explicit BizClip(Art art) : BizClip(std::move(art), {}) {}

    void setInputData(const Xml& day, int dayGroupNum, int dayNum);

    // These read day_ afresh, so they have no day to report until setInputData() has run.
    QString type() const { return day_["dayType"].text(); }
    QString status() const { return day_["status"].text(); }
    QString seq() const { return day_["daySeq"].text(); }
    QString dayProgress() const { return day_["dayProgress"].text(); }

protected:
    // What differs between editions. Subclasses pass it to the protected constructor, and the base
    // class does the rest.
    struct Edition {
        bool checksKnownWords = true;
        bool showsCounts = true;
        bool bossHasProgress = false;
        // The mask's x at 0 percent, from which showProgress() counts.
        double emptyBarX = -68;
    };

    BizClip(Art art, Edition edition) : Clip(std::move(art)), edition_(edition) {}

private:
    bool isBoss() const { return type() == "BOSS"; }
    void showProgress();
    Id destination() const;

    Edition edition_;
    Xml day_;
    Clip& statusClip_ = child("clip");
};

// Inherits the constructors and overrides nothing, so it keeps the default Edition.
class BizClipIpad : public BizClip {
public:
    using BizClip::BizClip;
};

// Goes straight to word selection without the known-words check, hides the counts, and shows
// progress on boss days as well.
class BizClipB2B : public BizClip {
public:
    explicit BizClipB2B(Art art)
        : BizClip(std::move(art), {.checksKnownWords = false,
                                   .showsCounts = false,
                                   .bossHasProgress = true,
                                   .emptyBarX = -77})
    {
    }
};

} // namespace pelinor
