// Prints the benchmark's figures as the rows of a Markdown table.
#pragma once

#include <QString>

#include <vector>

namespace pelinor::bench {

void printHeading();
void printRow(const QString& what, const QString& measured, const QString& target, bool isMet);

// The sample that `fraction` of them do not exceed: 0.5 gives the median.
double percentile(std::vector<double> samples, double fraction);
// Of a process, in MiB.
double residentMemory(qint64 pid);

} // namespace pelinor::bench
