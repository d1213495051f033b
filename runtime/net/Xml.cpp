/*
 * Wraps pugixml nodes in handles, each made of a shared document and a raw node pointer. The
 * pointer is good only while the document lives, so a handle to an element holds a share of it.
 * Looking up a missing name gives a handle with a null node, on which pugixml's calls do nothing
 * or return empty values, so lookups can be chained without checks. An edit made through one
 * handle shows in the others on that document, except those from clone(), which copies into a
 * document of its own.
 */
#include "runtime/net/Xml.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace pelinor {

using pugi::xml_node;

Xml::Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : document_(std::move(document)), node_(node)
{
}

std::optional<Xml> Xml::parse(const QByteArray& utf8)
{
    // As a fragment, so that text or a DOCTYPE beside the root is kept and can be refused.
    constexpr unsigned options = pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment;
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->load_buffer(utf8.constData(), size_t(utf8.size()), options))
        return std::nullopt;
    const xml_node root = document->first_child();
    // Fragment mode also accepts input without exactly one root, so empty input, two elements side
    // by side, or text before or after the root get this far and are refused here.
    if (root.type() != pugi::node_element || root.next_sibling())
        return std::nullopt;
    return Xml(std::move(document), root.internal_object());
}

Xml Xml::withRoot(const QString& name)
{
    auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_child(qUtf8Printable(name)).internal_object()};
}

Xml Xml::operator[](const QString& name) const
{
    return {document_, xml_node(node_).child(qUtf8Printable(name)).internal_object()};
}

Xml Xml::at(const QString& name, int index) const
{
    const std::vector<Xml> all = children(name);
    return index >= 0 && index < std::ssize(all) ? all[size_t(index)] : Xml();
}

std::vector<Xml> Xml::children(const QString& name) const
{
    const QByteArray utf8 = name.toUtf8();
    std::vector<Xml> found;
    for (const xml_node child : xml_node(node_).children(utf8.constData()))
        found.push_back({document_, child.internal_object()});
    return found;
}

std::vector<Xml> Xml::children() const
{
    std::vector<Xml> elements;
    for (const pugi::xml_node child : pugi::xml_node(node_)) {
        if (child.type() == pugi::node_element)
            elements.push_back(Xml(document_, child.internal_object()));
    }
    return elements;
}

QString Xml::text() const
{
    QString joined;
    // The value of an element node is empty, so only direct text and CDATA count: x, then a child
    // holding y, then z gives "xz".
    for (const xml_node child : xml_node(node_).children())
        joined += QString::fromUtf8(child.value());
    return joined;
}

QString Xml::attribute(const QString& name) const
{
    return QString::fromUtf8(xml_node(node_).attribute(qUtf8Printable(name)).value());
}

double Xml::toNumber() const
{
    const double number = text().toDouble();
    return std::isfinite(number) ? number : 0;
}

int Xml::toInt() const
{
    const double number = toNumber();
    // Checked before the cast, which is undefined outside int's range: "-3.7" gives -3,
    // "3000000000" gives 0.
    return std::abs(number) <= std::numeric_limits<int>::max() ? int(number) : 0;
}

Xml Xml::ensure(const QString& name)
{
    if (Xml child = (*this)[name]; child.exists())
        return child;
    return {document_, xml_node(node_).append_child(qUtf8Printable(name)).internal_object()};
}

void Xml::set(const QString& name, const QString& text)
{
    xml_node child(ensure(name).node_);
    // Nested elements go as well as text, while attributes stay. Empty text leaves an element
    // without children.
    child.remove_children();
    if (!text.isEmpty())
        child.text().set(qUtf8Printable(text));
}

void Xml::remove(const QString& name)
{
    xml_node(node_).remove_child(qUtf8Printable(name));
}

Xml Xml::clone() const
{
    auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_copy(xml_node(node_)).internal_object()};
}

QByteArray Xml::serialise() const
{
    std::ostringstream out;
    xml_node(node_).print(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

} // namespace pelinor
