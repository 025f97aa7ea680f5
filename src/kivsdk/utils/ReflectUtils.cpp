/*
 * Works on any record through its kind's table of fields, without knowing its class. Descriptions
 * start as XML built from the kind, and the JSON form is parsed from that XML; both are kept in
 * the singleton for later calls. Comparing, copying, converting and printing are recursive: they
 * handle one level of members and call themselves for nested ones. The printing helpers and
 * objString() call each other, passing the depth along for the indentation.
 */
#include "kivsdk/utils/ReflectUtils.h"

#include "base/Lists.h"
#include "kivsdk/core/ModelKind.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace ombrix {

namespace {

std::string describeAsXml(const ModelKind& kind)
{
    pugi::xml_document document;
    auto type = document.append_child("type");
    type.append_attribute("name") = kind.name.c_str();
    // The walk goes from the nearest base up to the root, so the order of these elements shows the
    // line of descent.
    for (const auto* base = kind.parent; base; base = base->parent)
        type.append_child("extendsClass").append_attribute("type") = base->name.c_str();
    for (const auto& field : kind.fields) {
        auto variable = type.append_child("variable");
        variable.append_attribute("name") = field.name.c_str();
        variable.append_attribute("type") = field.typeName.c_str();
    }
    std::ostringstream xml;
    type.print(xml);
    return xml.str();
}

Json elementToJson(const pugi::xml_node& node)
{
    auto object = Json::object();
    for (const auto& child : node.children()) {
        // Text and comments between the elements are skipped. The first push_back turns the new
        // null member into a list, so even a lone child is found inside a list.
        if (child.type() == pugi::node_element)
            object[child.name()].push_back(elementToJson(child));
    }
    // Attributes are written last, so one that shares its name with a child element replaces that
    // list.
    for (const auto& attribute : node.attributes())
        object[attribute.name()] = attribute.value();
    return object;
}

/// Null counts among the objects.
bool isSameKind(const Json& a, const Json& b)
{
    const auto isObject = [](const Json& value) { return value.is_structured() || value.is_null(); };
    return a.type() == b.type() || (a.is_number() && b.is_number()) || (isObject(a) && isObject(b));
}

std::string heading(const std::string& name, const std::string& typeName, int depth)
{
    // The empty text padded to a width makes the indentation: name "score", type "int" and depth 1
    // give four blanks and then "score (int) : ".
    return fmt::format("{:{}}{}({}) : ", "", 4 * depth, name.empty() ? "" : name + ' ', typeName);
}

std::string block(std::string_view brackets, const std::vector<std::string>& lines, int depth)
{
    std::string text = { brackets[0], '\n' };
    for (const auto& line : lines)
        text += line + '\n';
    // No line break follows the closing bracket, because an enclosing block adds one after each of
    // its lines.
    return fmt::format("{}{:{}}{}", text, "", 4 * depth, brackets[1]);
}

std::string fieldString(const ModelField& field, const FieldValue& value, int depth)
{
    const auto start = heading(field.name, field.typeName, depth);
    // This test precedes every use of the value, so a secret list or record is masked as a whole
    // too.
    if (field.isSecret)
        return start + "***";
    if (field.type == FieldType::RecordList)
        return start
            + block("[]",
                mapped(
                    value.records, [&](const auto& record) { return ReflectUtils::objString(*record, {}, depth + 1); }),
                depth);
    if (field.type == FieldType::TextList)
        return start
            + block("[]",
                mapped(toTexts(value.plain), [&](const auto& text) { return heading({}, "String", depth + 1) + text; }),
                depth);
    // objString() writes a heading of its own from the field's name and the record's actual kind,
    // so `start` is left out here. That kind may be derived from the declared type.
    if (!value.records.empty())
        return ReflectUtils::objString(*value.records.front(), field.name, depth);
    return start + (value.plain.is_null() ? "null" : toText(value.plain));
}

}

ReflectUtils::ReflectUtils()
    : Singleton("ReflectUtils should be accessed only in a static way.")
{
}

const ModelKind* ReflectUtils::getClassFromString(const std::string& typeName)
{
    const auto& kinds = instance()._kinds;
    const auto kind = kinds.find(typeName);
    return kind == kinds.end() ? nullptr : kind->second;
}

bool ReflectUtils::isClassOfType(const ModelKind* sub, const ModelKind* parent)
{
    // A kind counts as its own type. The climb ends with false when it runs past the root, and a
    // null `sub` gives false at once.
    return sub && (sub == parent || isClassOfType(sub->parent, parent));
}

bool ReflectUtils::isRegisteredTable(const std::string& table)
{
    return std::ranges::any_of(
        instance()._kinds, [&](const auto& entry) { return entry.second->tableName() == table; });
}

const std::string& ReflectUtils::getTypeXMLForObject(const KivModel& obj)
{
    // The first request creates an empty entry and fills it. The returned reference stays good
    // while other kinds are added, since a std::map does not move its elements.
    auto& xml = instance()._xmlDescriptions[&obj.kind()];
    if (xml.empty())
        xml = describeAsXml(obj.kind());
    return xml;
}

const Json& ReflectUtils::getTypeJsonForObject(const KivModel& obj)
{
    auto& json = instance()._jsonDescriptions[&obj.kind()];
    if (json.is_null())
        json = jsonFromXml(getTypeXMLForObject(obj));
    return json;
}

Json ReflectUtils::jsonFromXml(const std::string& xml)
{
    pugi::xml_document document;
    document.load_string(xml.c_str());
    return elementToJson(document.document_element());
}

bool ReflectUtils::valueCompare(const Json& a, const Json& b)
{
    if (looselyEqual(a, b))
        return true;
    if (!isSameKind(a, b))
        return false;

    const auto others = entries(b);
    return std::ranges::all_of(entries(a), [&](const auto& entry) {
        const auto other
            = std::ranges::find_if(others, [&](const auto& candidate) { return candidate.first == entry.first; });
        // A member that `b` lacks is accepted only if it is null in `a`. The reverse is not
        // checked: members found only in `b` do not matter, so swapping the arguments can change
        // the answer.
        return other == others.end() ? entry.second.is_null() : valueCompare(entry.second, other->second);
    });
}

bool ReflectUtils::valueCopy(const FieldValue& to, const FieldValue& from)
{
    // The target must be of the source's kind or derived from it, because the loop below writes
    // the source's fields into it. An empty target or an unrelated kind also returns true, which
    // leaves the caller to replace the whole value.
    if (from.records.empty() || to.records.empty()
        || !isClassOfType(&to.records.front()->kind(), &from.records.front()->kind()))
        return true;

    auto& target = *to.records.front();
    const auto& source = *from.records.front();
    // Both sides refer to one record, so there is nothing to copy and the caller keeps its
    // reference.
    if (&target == &source)
        return false;
    for (const auto& field : source.kind().fields) {
        const auto value = field.read(source);
        // A nested record is copied into the one that the target already has, and its reference
        // stays. Only if that call returns true, as when the target has none, is the reference
        // itself written. Other fields are written whole, lists of records included.
        if (field.type != FieldType::Record || valueCopy(field.read(target), value))
            field.write(target, value);
    }
    return false;
}

Json ReflectUtils::toDynamic(const KivModel& from)
{
    auto object = Json::object();
    for (const auto& field : from.kind().fields) {
        const auto value = field.read(from);
        // Built as a list for both record types, so a record list without elements becomes an
        // empty list and not null.
        const Json children = mapped(value.records, [](const Ref<KivModel>& child) { return toDynamic(*child); });
        if (field.type == FieldType::RecordList)
            object[field.name] = children;
        else
            object[field.name] = field.type == FieldType::Record ? element(children, 0) : value.plain;
    }
    return object;
}

std::string ReflectUtils::objString(const KivModel& obj, const std::string& name, int depth)
{
    // Fields are indented one step deeper than the record: at depth 0 they start after four
    // blanks, and the closing brace stands at the margin.
    const auto lines = mapped(
        obj.kind().fields, [&](const ModelField& field) { return fieldString(field, field.read(obj), depth + 1); });
    return heading(name, obj.kind().name, depth) + block("{}", lines, depth);
}

}
