#pragma once

#include "base/Signal.h"
#include "kivsdk/core/ModelField.h"

namespace ombrix {

/// A signal that carries a record of one kind, as seen by code that does not know which.
class AnyModelSignal {
public:
    virtual ~AnyModelSignal() = default;
    virtual void dispatchModel(const Ref<KivModel>& model) = 0;
    virtual const SignalBase& base() const = 0;
};

template<class Model>
class ModelSignal final : public AnyModelSignal, public Signal<Ref<Model>> {
public:
    void dispatchModel(const Ref<KivModel>& model) override { this->dispatch(std::static_pointer_cast<Model>(model)); }
    const SignalBase& base() const override { return *this; }
};

/// Describes a class of records once. Its table of fields drives the database, look-up by name and the cutting of
/// cycles, so it lists every field that refers to other records, even one that is not stored.
///
///     const ModelKind& KivReminder::modelKind()
///     {
///         static const auto kind = ModelKind::describe<KivReminder, KivModel>({
///             { "_type", &KivReminder::_type },
///             { "_deadline", &KivReminder::_deadline },
///         });
///         return kind;
///     }
struct ModelKind {
    /// The kind inherits the fields of `Parent`, and its table override unless it names one.
    template<class Model, class Parent>
    static ModelKind describe(const std::vector<ModelField>& ownFields, const std::string& tableOverride = {})
    {
        ModelKind kind;
        if constexpr (!std::is_void_v<Parent>) {
            kind = Parent::modelKind();
            kind.parent = &Parent::modelKind();
        }
        kind.name = typeName(typeid(Model));
        kind.shortName = shortTypeName(typeid(Model));
        kind.fields.insert(kind.fields.end(), ownFields.begin(), ownFields.end());
        if (!tableOverride.empty())
            kind.tableOverride = tableOverride;
        kind.create = [](std::string id) -> Ref<KivModel> { return make<Model>(std::move(id)); };
        kind.createSignal = []() -> Ref<AnyModelSignal> { return std::make_shared<ModelSignal<Model>>(); };
        return kind;
    }

    /// Null when the kind has no such field.
    const ModelField* findField(std::string_view fieldName) const;

    std::string tableName() const { return tableOverride.empty() ? "table_" + shortName : tableOverride; }

    /// With its namespace. Stored rows name their kind by it.
    std::string name;
    std::string shortName;
    const ModelKind* parent = nullptr;
    std::vector<ModelField> fields;
    std::string tableOverride;
    Ref<KivModel> (*create)(std::string id) = nullptr;
    Ref<AnyModelSignal> (*createSignal)() = nullptr;
};

}
