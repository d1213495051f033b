/*
 * Builds the XML reply as a pugixml tree and prints it in one go, indented by two spaces.
 */
#include "api/Reply.h"

#include <sstream>

namespace pelinor::service {

Element Element::child(const char* name)
{
    return Element(node_.append_child(name));
}

Element Element::add(const char* name, const QString& text)
{
    // The result is this element, not the new one, so chained calls add siblings; child() is the
    // way down.
    node_.append_child(name).text() = text.toUtf8().constData();
    return *this;
}

Element Element::setAttribute(const char* name, const char* value)
{
    node_.append_attribute(name) = value;
    return *this;
}

Reply::Reply(const char* returnStatus)
{
    Element(document_).child("reply").add("returnStatus", returnStatus);
}

QByteArray Reply::toXml() const
{
    std::ostringstream xml;
    document_.save(xml, "  ");
    return QByteArray::fromStdString(xml.str());
}

} // namespace pelinor::service
