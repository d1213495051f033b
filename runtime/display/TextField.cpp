/*
 * Reads and writes the text of an item that holds either plain or rich text. Formatted content is
 * put together from escaped spans, and setText(), setHtml() and setFormat() all end in show(),
 * which switches the item's text format where needed before it sets the content.
 */
#include "runtime/display/TextField.h"

#include <QFont>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace pelinor {
namespace {

QString span(QString text, const QString& style = {})
{
    // A text document holds this character in the place of an embedded object such as a picture.
    text.remove(QChar::ObjectReplacementCharacter);
    // Escaping has to come first, or the line breaks put in here would be escaped as well and show
    // up as text.
    text = text.toHtmlEscaped().replace(QChar::LineSeparator, "<br>");
    return "<span style='white-space:pre-wrap;" + style + "'>" + text + "</span>";
}

QString styleOf(const QTextCharFormat& format)
{
    QString style;
    if (format.fontWeight() >= QFont::Bold)
        style += "font-weight:800;";
    if (format.fontItalic())
        style += "font-style:italic;";
    // A link keeps its weight and slant, but not the underline and colour that mark it as a link.
    if (format.isAnchor())
        return style;
    if (format.fontUnderline())
        style += "text-decoration:underline;";
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        style += "color:" + format.foreground().color().name() + ";";
    return style;
}

// Written anew from the parsed text, so that no picture, link or style sheet can get through.
QString formattingOnly(const QString& html)
{
    QTextDocument document;
    QTextCursor(&document).insertFragment(QTextDocumentFragment::fromHtml(html));
    QStringList lines;
    // Each block becomes one line, and an empty block an empty entry, so blank lines survive the
    // join.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString& line = lines.emplace_back();
        for (auto run = block.begin(); !run.atEnd(); ++run)
            line += span(run.fragment().text(), styleOf(run.fragment().charFormat()));
    }
    return lines.join("<br>");
}

} // namespace

// Rich content comes back without its markup; content in any other format is returned as it
// stands.
QString plainTextOf(const QQuickItem& item)
{
    const QString content = item.property("text").toString();
    const bool isRich = item.property("textFormat").toInt() == Qt::RichText;
    return isRich ? QTextDocumentFragment::fromHtml(content).toPlainText() : content;
}

QString TextField::text() const
{
    return plainTextOf(item());
}

void TextField::setText(const QString& text)
{
    show(text, Qt::PlainText);
}

void TextField::setHtml(const QString& html)
{
    show(formattingOnly(html), Qt::RichText);
}

// Starts again from the plain text, so earlier formatting is dropped. The runs must be in
// ascending order and must not overlap, since the text between them is cut from the end of the
// last one. For "abcdef" with runs {1, 2} and {4, 1}, "bc" and "e" get the style, while "a", "d"
// and "f" go in without it.
void TextField::setFormat(const std::vector<Run>& runs, const Format& format)
{
    QString style = QString("letter-spacing:%1px;").arg(format.letterSpacing);
    // A size of 0 or less, or an invalid colour, leaves that part of the look to the field itself.
    if (format.size > 0)
        style += QString("font-size:%1px;").arg(format.size);
    if (format.color.isValid())
        style += "color:" + format.color.name() + ';';

    const QString plain = text();
    QString markup;
    int done = 0;
    for (const auto& [from, length] : runs) {
        markup += span(plain.mid(done, from - done)) + span(plain.mid(from, length), style);
        done = from + length;
    }
    show(markup + span(plain.mid(done)), Qt::RichText);
}

void TextField::show(const QString& content, Qt::TextFormat format)
{
    if (item().property("textFormat").toInt() != format) {
        // Emptied first, or the old plain text would be read as markup.
        setArtProperty("text", QString());
        setArtProperty("textFormat", int(format));
    }
    setArtProperty("text", content);
}

int TextField::fontSize() const
{
    // QFont gives -1 here when its size was set in points and not in pixels.
    return item().property("font").value<QFont>().pixelSize();
}

void TextField::setFontSize(int size)
{
    setArtProperty("font.pixelSize", size);
}

void TextField::setColor(QColor color)
{
    setArtProperty("color", color);
}

double TextField::textWidth() const
{
    // Formatted text reports the whole width of its field as its content's.
    return std::min(item().implicitWidth(), item().property("contentWidth").toDouble());
}

double TextField::textHeight() const
{
    return item().property("contentHeight").toDouble();
}

} // namespace pelinor
