#include "utils/StoredCourses.h"

#include "common/Data.h"

#include <QRegularExpression>

namespace pelinor::storedCourses {
namespace {

QString groupElement()
{
    return "courseGroup" + QString::number(data().courseGroupIdx);
}

// The id comes from the service, and a bad element name would spoil the whole file.
QString courseElement()
{
    static const QRegularExpression unfit("[^A-Za-z0-9_.-]");
    return "course" + QString(data().courseIdx).replace(unfit, "_");
}

} // namespace

QString releasedDate()
{
    return data().logInfoXML["courseGroup"][groupElement()][courseElement()]["releasedDate"].text();
}

void recordChosenCourse()
{
    Data& state = data();
    const Xml group = state.courseGroupObj;
    Xml course =
        state.logInfoXML.ensure("courseGroup").ensure(groupElement()).ensure(courseElement());
    course.set("courseGroupIdx", QString::number(state.courseGroupIdx));
    course.set("courseIdx", state.courseIdx);
    course.set("courseTitle",
               group["groupTitle"].text() + " > Course" + QString::number(state.subCourseNum + 1));
    course.set("groupIcon", group["groupIcon"].text());
    course.set("discription", group["groupDescription"].text());
    course.set("filePath", state.filePath);
    course.set("releasedDate", state.commonData["releasedDate"].text());
}

std::vector<Xml> allIn(const Xml& logInfo)
{
    std::vector<Xml> courses;
    for (const Xml& group : logInfo["courseGroup"].children())
        std::ranges::copy(group.children(), std::back_inserter(courses));
    return courses;
}

} // namespace pelinor::storedCourses
