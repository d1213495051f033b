// The learner picks one of two mentors. Only other editions open it.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SelectMentor : public PageSprite, public Singleton<SelectMentor> {
public:
    SelectMentor();

    void setPosition(double x = 0, double y = 0, Id id = {}) override;

private:
    void onLoadComplete(const Xml& reply) override;
    void loadPortrait(size_t index);
    void show();
    void choose(const Xml& mentor);
    void report();

    std::vector<Xml> mentors_;
};

} // namespace pelinor
