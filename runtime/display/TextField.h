// A text drawn in the art. Its measures are right as soon as its text or size is set.
// A field with a width in the art aligns and wraps within it; one without is as wide as its text.
#pragma once

#include "runtime/display/Node.h"

#include <QColor>

namespace pelinor {

class TextField : public Node {
public:
    struct Run {
        int from;
        int length;
    };
    // What is left out stays as the field has it.
    struct Format {
        int size = 0;
        QColor color;
        double letterSpacing = 0;
    };

    using Node::Node;

    // Without markup.
    QString text() const;
    void setText(const QString& text);
    void setNumber(qint64 number) { setText(QString::number(number)); }
    // Keeps bold, italics, underline, colour and line breaks, and drops everything else.
    void setHtml(const QString& html);
    // Gives runs of the current text, in ascending order, a format of their own.
    void setFormat(const std::vector<Run>& runs, const Format& format);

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
