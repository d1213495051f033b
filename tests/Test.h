// What every test includes: GoogleTest, the harness, and readable output for Qt's values.
#pragma once

#include "support/App.h"

#include <QDebug>
#include <gtest/gtest.h>

template <class T>
void printWithQt(const T& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

// clang-format off
inline void PrintTo(const QByteArray& value, std::ostream* out) { printWithQt(value, out); }
inline void PrintTo(const QLatin1String& value, std::ostream* out) { printWithQt(value, out); }
inline void PrintTo(const QPointF& value, std::ostream* out) { printWithQt(value, out); }
inline void PrintTo(const QRectF& value, std::ostream* out) { printWithQt(value, out); }
inline void PrintTo(const QSizeF& value, std::ostream* out) { printWithQt(value, out); }
inline void PrintTo(const QString& value, std::ostream* out) { printWithQt(value, out); }
// clang-format on

namespace pelinor {

// Fixtures whose tests speak the harness's words directly: tap("loginBtn"), advance(2s).
class RigTest : public testing::Test, public harness::Rig {};
class AppTest : public testing::Test, public harness::App {};

} // namespace pelinor
