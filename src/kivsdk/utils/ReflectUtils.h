#pragma once

#include "base/Scope.h"
#include "kivsdk/core/KivModelBase.h"

#include <map>

namespace ombrix {

/// The registry of record kinds, and what can be done with any record through its table of fields.
class ReflectUtils : public Singleton<ReflectUtils> {
public:
    ReflectUtils();

    /// Lets the database rebuild records of these kinds. Call it before Kiv::config().
    template<class... Models>
    static void registerKinds()
    {
        (instance()._kinds.emplace(Models::modelKind().name, &Models::modelKind()), ...);
    }

    static const ModelKind& getClassFromObj(const KivModel& obj) { return obj.kind(); }

    /// Null for a name that no registered kind has.
    static const ModelKind* getClassFromString(const std::string& typeName);

    static bool isClassOfType(const ModelKind* sub, const ModelKind* parent);
    static bool isRegisteredTable(const std::string& table);

    /// A "type" element with the kind's "name", an "extendsClass" for each base and a "variable" for each field.
    static const std::string& getTypeXMLForObject(const KivModel& obj);
    static const Json& getTypeJsonForObject(const KivModel& obj);

    /// Attributes become texts, and child elements become entries of a list of their name.
    static Json jsonFromXml(const std::string& xml);

    /// Compares shapes and not values: every member of `a` must have one of the same kind in `b`. Any two texts are
    /// equal.
    static bool valueCompare(const Json& a, const Json& b);

    /// Copies field by field, and into the records that `to` refers to. Returns true when `from` is no record: then
    /// nothing is copied, and the caller takes the value whole.
    static bool valueCopy(const FieldValue& to, const FieldValue& from);

    /// Both of these need records that do not refer to themselves in a cycle.
    static Json toDynamic(const KivModel& from);
    static std::string objString(const KivModel& obj, const std::string& name = {}, int depth = 0);

    /// Inserts into a list kept in ascending order of `key`, unless an element has that key already.
    template<class T, class Key>
    static void binaryInsert(const T& obj, std::vector<T>& container, Key key)
    {
        const auto value = std::invoke(key, obj);
        const auto place = std::ranges::lower_bound(container, value, {}, key);
        if (place == container.end() || value < std::invoke(key, *place))
            container.insert(place, obj);
    }

private:
    std::map<std::string, const ModelKind*> _kinds;
    std::map<const ModelKind*, std::string> _xmlDescriptions;
    std::map<const ModelKind*, Json> _jsonDescriptions;
};

}
