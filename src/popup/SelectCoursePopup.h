// The dialog in which the learner picks one course of the chosen group.
#pragma once

#include "popup/Dialog.h"
#include "runtime/core/Singleton.h"
#include "runtime/net/Xml.h"

namespace pelinor {

class SelectCoursePopup : public Dialog, public Singleton<SelectCoursePopup> {
public:
    SelectCoursePopup() : Dialog("SelectCoursePopup") {}

    // Builds the whole dialog from data() and calls the add methods below itself.
    void setPosition(double x = 180, double y = 60, double width = 770, double height = 535);
    void addTitle(const QString& text);
    void addImage(const QString& mediaPath);
    void addMessage0(const QString& text);
    void addMessage1(const QString& html);

private:
    void onDestroy() override;
    // Meaningful only once setPosition() has filled courses_.
    bool isLarge() const { return courses_.size() > 4; }
    void addTile(int index);
    void placeTile(Node& tile, int index) const;

    std::vector<Xml> courses_;
    // The frame width really used, 800 in the large layout whatever was passed in; addTitle()
    // centres on it.
    double width_ = 0;
};

} // namespace pelinor
