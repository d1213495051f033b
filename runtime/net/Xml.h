// An element of an XML document, read by name: a missing element is empty text and a bad number
// is 0. Copies are cheap and share the document.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace pelinor {

class Xml {
public:
    Xml() = default;

    // The root element; nothing unless the text is well-formed and has no DOCTYPE.
    static std::optional<Xml> parse(const QByteArray& utf8);
    static Xml withRoot(const QString& name);

    bool exists() const { return node_ != nullptr; }
    // The first child of that name.
    Xml operator[](const QString& name) const;
    // The child of that name at `index`; a missing element when there are not that many.
    Xml at(const QString& name, int index) const;
    std::vector<Xml> children(const QString& name) const;
    std::vector<Xml> children() const;
    int count(const QString& name) const { return int(children(name).size()); }

    QString text() const;
    QString attribute(const QString& name) const;
    double toNumber() const;
    // The fraction is dropped; a number too large for an int counts as bad.
    int toInt() const;
    bool operator==(const QString& other) const { return text() == other; }

    // The first child of that name, added if there is none.
    Xml ensure(const QString& name);
    void set(const QString& name, const QString& text);
    void remove(const QString& name);
    Xml clone() const;
    // UTF-8 without a declaration, one element a line, indented by two spaces a level.
    QByteArray serialise() const;

private:
    Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

} // namespace pelinor
