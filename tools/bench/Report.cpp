#include "Report.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace pelinor::bench {

void printHeading()
{
    std::puts("| What | Measured | Target | Met |\n|---|---|---|---|");
}

void printRow(const QString& what, const QString& measured, const QString& target, bool isMet)
{
    std::puts(qUtf8Printable(
        QString("| %1 | %2 | %3 | %4 |").arg(what, measured, target, isMet ? "yes" : "**no**")));
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    return samples.at(size_t(std::ceil(fraction * double(samples.size()))) - 1);
}

double residentMemory(qint64 pid)
{
    QFile pages(QString("/proc/%1/statm").arg(pid));
    pages.open(QIODevice::ReadOnly);
    return pages.readAll().split(' ').value(1).toDouble() * getpagesize() / (1 << 20);
}

} // namespace pelinor::bench
