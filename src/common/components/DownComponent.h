// The panels that fetch the files of the list in commonData, one after the other, and record the
// chosen course as stored. Only other editions start one.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/display/Clip.h"
#include "utils/FileUtil.h"

namespace pelinor {

class DownloadPanel : public Clip {
public:
    // The panel destroys itself after either.
    static constexpr Event<> LOAD_COMPLETE{"LOAD_COMPLETE"};
    // Some file could not be stored, and so the course has not been recorded.
    static constexpr Event<> LOAD_FAILED{"LOAD_FAILED"};

    DownloadPanel() : Clip("DownloadPanel") {}

    // Starts the download.
    void setPosition(double x = 82, double y = 420);

private:
    void onDestroy() override;
    void fetchSoon();
    void fetch();
    void endFile(bool isStored);
    void showProgress(double percentOfFile);
    void finish();

    std::vector<Xml> files_;
    size_t filesDone_ = 0;
    bool isWhole_ = true;
    int silentSeconds_ = 0;
};

template <class Panel>
class SingleDownloadPanel : public DownloadPanel, public Singleton<Panel> {
public:
    // What getInstance().destroy() does, without building a panel only to drop it.
    static void release()
    {
        Panel::destroyInstance();
        FileUtil::destroyInstance();
    }
};

// The sub-course chooser's.
class DownComponent : public SingleDownloadPanel<DownComponent> {};
// The business start panel's.
class DownComponentB2B : public SingleDownloadPanel<DownComponentB2B> {};

} // namespace pelinor
