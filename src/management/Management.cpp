/*
 * Shows one of two tabs and swaps them on a button press. A button writes its page to
 * `managementPage` of Data and calls setPage(), which compares it with shownPage_, destroys the
 * old tab and has show() build the other.
 */
#include "management/Management.h"

#include "common/components/TopComponent.h"
#include "management/ReportContainer.h"
#include "management/SummaryContainer.h"

namespace pelinor {

void Management::setPosition(double x, double y, Id)
{
    moveTo(x, y);
    child<TopComponent>("topMc");
    const auto wire = [this](const char* button, Id page) {
        child<KovBtn>(button).onClickWithSound([this, page] {
            data().managementPage = page;
            setPage();
        });
    };
    wire("btn0", Data::CONTENT_MANAGEMENT_SUMMARY);
    wire("btn1", Data::CONTENT_MANAGEMENT_REPORT);
    setPage();
}

void Management::setPage()
{
    // Pressing the button of the open tab ends here, so its data is not requested again.
    if (tab_ && shownPage_ == data().managementPage)
        return;
    tab_.destroy();
    shownPage_ = data().managementPage;
    gotoFrame(shownPage_);
    if (shownPage_ == Data::CONTENT_MANAGEMENT_REPORT)
        show<ReportContainer>();
    else
        show<SummaryContainer>();
}

template <class Tab>
void Management::show()
{
    Tab& tab = Tab::getInstance();
    tab.setPosition(0, 0);
    addChild(tab);
    tab_ = tab;
}

} // namespace pelinor
