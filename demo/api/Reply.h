// An XML reply under construction.
#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace pelinor::service {

// A handle to one element of a reply; the calls chain.
class Element {
public:
    explicit Element(pugi::xml_node node) : node_(node) {}

    Element child(const char* name);
    Element add(const char* name, const QString& text);
    Element add(const char* name, int number) { return add(name, QString::number(number)); }
    Element add(const char* name, double number) { return add(name, QString::number(number)); }
    Element addFlag(const char* name, bool flag) { return add(name, flag ? "Y" : "N"); }
    Element setAttribute(const char* name, const char* value);

private:
    pugi::xml_node node_;
};

class Reply {
public:
    explicit Reply(const char* returnStatus);

    Element root() { return Element(document_.document_element()); }
    QByteArray toXml() const;

private:
    pugi::xml_document document_;
};

} // namespace pelinor::service
