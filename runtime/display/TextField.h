// A text drawn in the art. Its measures are right as soon as its text or size is set.
// A field with a width in the art aligns and wraps within it; one without is as wide as its text.
#pragma once

#include "runtime/display/Node.h"

#include <QColor>

namespace pelinor {

class TextField : public Node {
public:
    struct Format {
        int size;
        QColor color;
        int letterSpacing = 0;
    };

    using Node::Node;

    // Without markup.
    QString text() const;
    void setText(const QString& text);
    void setNumber(qint64 number) { setText(QString::number(number)); }
    // Keeps bold, italics, underline, colour and line breaks, and drops everything else.
    void setHtml(const QString& html);
    // Gives a run of the current text a format of its own.
    void setFormat(int from, int length, const Format& format);

    int fontSize() const;
    void setFontSize(int size);
    void setColor(QColor color);

    double textWidth() const;
    double textHeight() const;

private:
    void show(const QString& content, Qt::TextFormat format);
};

// The text of a Qt Quick `Text` item as a reader sees it.
QString plainTextOf(const QQuickItem& item);

} // namespace pelinor
