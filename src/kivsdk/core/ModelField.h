#pragma once

#include "base/Json.h"
#include "base/Owner.h"
#include "base/TypeName.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace ombrix {

class KivModel;

/// What a field holds, for code that knows the field only by name.
struct FieldValue {
    FieldValue() = default;

    template<std::convertible_to<Json> T>
    FieldValue(T value)
        : plain(std::move(value))
    {
    }

    template<class Model>
    FieldValue(const Ref<Model>& record)
    {
        if (record)
            records.push_back(record);
    }

    /// A text, a number, a flag, a dynamic object or a list of texts.
    Json plain;

    /// The record referred to, if any, or the elements of a list of records.
    std::vector<Ref<KivModel>> records;
};

enum class FieldType { Text, Number, Flag, DynamicObject, TextList, Record, RecordList };

/// Says how a C++ type serves as a field. Writing converts: a text field given a number holds its text form.
template<class T>
struct FieldTraits;

template<class T, FieldType type>
struct PlainFieldTraits {
    static constexpr FieldType TYPE = type;

    static FieldValue read(const T& field) { return field; }

    static T convert(const Json& value)
    {
        if constexpr (type == FieldType::Text)
            return toText(value);
        else if constexpr (type == FieldType::Flag)
            return isTruthy(value);
        else if constexpr (type == FieldType::TextList)
            return toTexts(value);
        else if constexpr (type == FieldType::DynamicObject)
            return value;
        else if constexpr (std::integral<T>)
            return static_cast<T>(toInt32(value));
        else
            return toNumber(value);
    }

    static bool write(T& field, const FieldValue& value)
    {
        if (value.records.empty())
            field = convert(value.plain);
        return value.records.empty();
    }
};

// clang-format off
template<> struct FieldTraits<std::string> : PlainFieldTraits<std::string, FieldType::Text> { static std::string typeName() { return "String"; } };
template<> struct FieldTraits<double> : PlainFieldTraits<double, FieldType::Number> { static std::string typeName() { return "Number"; } };
template<> struct FieldTraits<int> : PlainFieldTraits<int, FieldType::Number> { static std::string typeName() { return "int"; } };
template<> struct FieldTraits<unsigned> : PlainFieldTraits<unsigned, FieldType::Number> { static std::string typeName() { return "uint"; } };
template<> struct FieldTraits<bool> : PlainFieldTraits<bool, FieldType::Flag> { static std::string typeName() { return "Boolean"; } };
template<> struct FieldTraits<Json> : PlainFieldTraits<Json, FieldType::DynamicObject> { static std::string typeName() { return "Object"; } };
template<> struct FieldTraits<std::vector<std::string>> : PlainFieldTraits<std::vector<std::string>, FieldType::TextList> { static std::string typeName() { return "List<String>"; } };
// clang-format on

template<class Model>
struct FieldTraits<Ref<Model>> {
    static constexpr FieldType TYPE = FieldType::Record;

    static std::string typeName() { return ombrix::typeName(typeid(Model)); }
    static FieldValue read(const Ref<Model>& field) { return field; }

    template<class Link>
    static bool write(Link& field, const FieldValue& value)
    {
        const auto record = value.records.empty() ? nullptr : as<Model>(value.records.front());
        const bool fits = record || (value.records.empty() && value.plain.is_null());
        if (fits)
            field = record;
        return fits;
    }
};

template<class Model>
struct FieldTraits<WeakRef<Model>> : FieldTraits<Ref<Model>> {
    static FieldValue read(const WeakRef<Model>& field) { return field.lock(); }
};

template<class Model>
struct FieldTraits<std::vector<Ref<Model>>> {
    static constexpr FieldType TYPE = FieldType::RecordList;

    static std::string typeName() { return "List<" + ombrix::typeName(typeid(Model)) + '>'; }

    static FieldValue read(const std::vector<Ref<Model>>& field)
    {
        FieldValue value;
        value.records.assign(field.begin(), field.end());
        return value;
    }

    static bool write(std::vector<Ref<Model>>& field, const FieldValue& value)
    {
        std::vector<Ref<Model>> records;
        for (const auto& record : value.records) {
            if (!records.emplace_back(as<Model>(record)))
                return false;
        }
        field = std::move(records);
        return true;
    }
};

/// A field that holds a value converted from JSON, not a record.
template<class T>
concept PlainField = std::invocable<decltype(&FieldTraits<T>::convert), const Json&>;

/// A Ref or a WeakRef to a record.
template<class T>
concept RecordLink = FieldTraits<T>::TYPE == FieldType::Record;

/// One row of a record kind's table of fields: `{ "_profile", &KivUser::_profile }`.
struct ModelField {
    /// A secret is sealed on disk and hidden from debug texts.
    enum Secrecy { PLAIN, SECRET };

    template<class Model, class T>
    ModelField(std::string fieldName, T Model::*member, Secrecy secrecy = PLAIN)
        : name(std::move(fieldName))
        , type(FieldTraits<T>::TYPE)
        , typeName(FieldTraits<T>::typeName())
        , isSecret(secrecy == SECRET)
        , read([member](
                   const KivModel& model) { return FieldTraits<T>::read(static_cast<const Model&>(model).*member); })
        , write([member](KivModel& model, const FieldValue& value) {
            return FieldTraits<T>::write(static_cast<Model&>(model).*member, value);
        })
    {
        if constexpr (std::same_as<T, Json>)
            dynamicObject = static_cast<Json KivModel::*>(member);
        if constexpr (std::same_as<T, std::string>) {
            writeText = [member](KivModel& model, std::string_view text) { static_cast<Model&>(model).*member = text; };
        }
        if constexpr (requires { FieldTraits<T>::convert; }) {
            writePlain = [member](KivModel& model, const Json& value) {
                static_cast<Model&>(model).*member = FieldTraits<T>::convert(value);
            };
        }
    }

    bool holdsRecords() const { return type == FieldType::Record || type == FieldType::RecordList; }

    std::string name;
    FieldType type;
    std::string typeName;
    bool isSecret;
    std::function<FieldValue(const KivModel&)> read;

    /// False, and the field stays, when the value cannot become what the field holds.
    std::function<bool(KivModel&, const FieldValue&)> write;

    /// As write() with a plain value, straight from the JSON that holds it; empty for a field that holds records. A
    /// start-up restores tens of thousands of fields, and a FieldValue of each would be a copy more.
    std::function<void(KivModel&, const Json&)> writePlain;

    /// The same with a text, for a field that holds one; empty for any other.
    std::function<void(KivModel&, std::string_view)> writeText;

    /// The field itself, when it holds a dynamic object.
    Json KivModel::*dynamicObject = nullptr;
};

}
