// The end of a study day: its words once more, each with its meanings a tap away.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class DayClearListClip;
class WordVideoHost;

class DayClear : public PageSprite, public Singleton<DayClear> {
public:
    DayClear();

    void setPosition(double x, double y, Id id) override;

private:
    void onLoadComplete(const Xml& reply) override;
    void addRow(const Xml& word, int index);
    void showTag(const DayClearListClip& row);
    void hideTag();

    WordVideoHost& video_;
    Clip& tag_ = create<Clip>("DayClearTag");
    const DayClearListClip* taggedRow_ = nullptr;
};

} // namespace pelinor
