/*
 * Pictures the summary and the report, first with the usual replies and then for a learner with no
 * history.
 */
#include "Gallery.h"

namespace pelinor::gallery {
namespace {

const Scene management("management", [](Studio& app) {
    app.open(Data::CONTENT_MANAGEMENT);
    app.shoot("management-summary");
    app.tap("btn1");
    app.shoot("management-report");
    // Changed while the report is open, so that returning to the summary with btn0 shows the new
    // replies.
    app.service.on("url_myInformation", "<r><player>이름이 아주 길고 긴 새내기 학습자</player>"
                                        "<mLevel>1</mLevel><mRank>999</mRank></r>");
    app.service.on("url_myStudyHistory", "<r/>");
    app.tap("btn0");
    app.shoot("management-summary-new");
    app.tap("btn1");
    app.shoot("management-report-empty");
});

} // namespace
} // namespace pelinor::gallery
