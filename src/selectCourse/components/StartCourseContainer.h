// What the business edition shows in place of the course list: its one course, with a button that
// fetches the course's files and, once they are current, one that starts it.
#pragma once

#include "common/Data.h"
#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"

namespace pelinor {

class StartCourseContainer : public Clip, public Singleton<StartCourseContainer> {
public:
    // After every change of status; the first may come before setPosition() returns.
    static constexpr Event<> INIT{"INIT"};

    static constexpr Id DOWN_READY{"DOWN_READY"};
    static constexpr Id DOWN_LOADING{"DOWN_LOADING"};
    static constexpr Id DOWN_COMPLETE{"DOWN_COMPLETE"};

    StartCourseContainer() : Clip("StartCourseContainer") {}

    void setPosition(double x = 15, double y = 88);
    // Empty until the stored files have been checked.
    Id status() const { return status_; }
    void setStatus(Id status);

private:
    void onDestroy() override;
    void showCourse();
    void checkStoredFiles();
    void offerDownload();
    void download();
    void offerStart();

    Xml course_;
    Id status_;
};

} // namespace pelinor
