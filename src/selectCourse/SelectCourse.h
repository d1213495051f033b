// The home screen: the course groups beside the learner's study information.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SelectCourse : public PageSprite, public Singleton<SelectCourse> {
public:
    SelectCourse();

private:
    void onLoadComplete(const Xml& reply) override;
    void onDestroy() override;
    void wireButtons();
    void showStudyInfo(const Xml& info);
    void loadIcons();
    void showList();

    std::vector<Xml> groups_;
    std::vector<QImage> icons_;
    size_t iconsEnded_ = 0;
};

} // namespace pelinor
