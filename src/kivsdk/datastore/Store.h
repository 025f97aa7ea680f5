#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "kivsdk/core/KivModelBase.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/datastore/ModelsById.h"

#include <array>
#include <map>
#include <unordered_map>

namespace ombrix {

/// The one cache of records: an object per exact kind and id.
///
/// A service takes a record with getOrCreateModel(), applies the server's data with the change operations and hands it
/// back to updateModel(). Its signals wait in the KivSignalQueue until the whole answer has been applied.
class Store : public Singleton<Store> {
public:
    /// Field names with the values that they must hold; none selects every record.
    using Properties = std::vector<std::pair<std::string, FieldValue>>;

    Store();

    // clang-format off
    template<class Model> Signal<Ref<Model>>& added() { return signal<Model>(ADDED); }
    template<class Model> Signal<Ref<Model>>& updated() { return signal<Model>(UPDATED); }
    template<class Model> Signal<Ref<Model>>& removed() { return signal<Model>(REMOVED); }
    /// Accompanies each of the other three.
    template<class Model> Signal<Ref<Model>>& changed() { return signal<Model>(CHANGED); }
    // clang-format on

    /// Precedes the removals of a full client initialisation.
    Signal<> willTakeOut;

    Ref<KivModel> getModel(const ModelKind& kind, const std::string& id) const;

    template<class Model>
    Ref<Model> getModel(const std::string& id) const
    {
        return std::static_pointer_cast<Model>(getModel(Model::modelKind(), id));
    }

    /// A record that is not cached yet is entered, and so announced as added; `isNew` tells which it was.
    Ref<KivModel> getOrCreateModel(const ModelKind& kind, std::string_view id, bool* isNew = nullptr);

    template<class Model>
    Ref<Model> getOrCreateModel(std::string_view id)
    {
        return std::static_pointer_cast<Model>(getOrCreateModel(Model::modelKind(), id));
    }

    /// Those of exactly this kind; with a `propName`, only those whose field equals `propVal`.
    template<class Model>
    std::vector<Ref<Model>> getModelsOfType(const std::string& propName = {}, const FieldValue& propVal = {}) const
    {
        return getModelsWithProperties<Model>(where(propName, propVal));
    }

    template<class Model>
    std::vector<Ref<Model>> getModelsWithProperties(const Properties& propDict) const
    {
        return downcast<Model>(select(Model::modelKind(), propDict));
    }

    /// Whether a record of exactly this kind passes the test, which stops at the first that does.
    template<class Model>
    bool hasModel(const std::function<bool(const Model&)>& test) const
    {
        return hasModel(
            Model::modelKind(), [&](const KivModel& model) { return test(static_cast<const Model&>(model)); });
    }

    /// Enters a changed record and queues its signals. One that was cached already is also written to the database.
    template<class Model>
    Ref<Model> updateModel(Ref<Model> model, bool dispatchNow = false, bool write = true)
    {
        update(model, dispatchNow, write);
        return model;
    }

    /// Marks records before a full listing is applied. Any update clears the mark.
    template<class Model>
    void flagGarbage(const std::string& propName = {}, const FieldValue& propVal = {})
    {
        flagGarbage(Model::modelKind(), where(propName, propVal));
    }

    /// Removes those that are still marked.
    template<class Model>
    void takeOut(const std::string& propName = {}, const FieldValue& propVal = {})
    {
        for (const auto& model : getModelsOfType<Model>(propName, propVal)) {
            if (model->_isGarbage)
                model->remove();
        }
    }

    /// Removes the selected records that are not in `keep`.
    template<class Model>
    void sync(const std::vector<Ref<Model>>& keep, const std::string& propName = {}, const FieldValue& propVal = {})
    {
        for (const auto& model : getModelsOfType<Model>(propName, propVal)) {
            if (!includes(keep, model))
                model->remove();
        }
    }

    /// Fetches the custom data that the game back-end keeps under `fieldName`, and gives the records in the order of
    /// `ids`.
    template<class Model>
    Future<std::vector<Ref<Model>>> getCustomModels(
        const std::vector<std::string>& ids, const std::string& fieldName, bool dispatchSignals = true)
    {
        return fetchCustomData(Model::modelKind(), ids, fieldName, dispatchSignals).map(&downcast<Model>);
    }

    /// Saves a record's custom data and merges the answer into the record, unless a `delegate` takes the answer
    /// instead.
    template<class Model>
    Future<Ref<Model>> setCustomModel(const Ref<Model>& model, const Json& data, const std::string& fieldName,
        std::function<void(const Json&)> delegate = {})
    {
        return saveCustomData(model, data, fieldName, std::move(delegate)).map([model] { return model; });
    }

    /// No kind has a field name of its own, so callers always pass one.
    static std::string getCustomModelFieldName(const ModelKind&) { return {}; }

    /// Hands each entry of an answer's group to `processor`, with its key as "id" unless it has one.
    /// Returns the records that the processor gave.
    template<class Processor>
    static auto processMultipleModelsWithData(const Json& data, std::string_view groupName, Processor processor)
    {
        return processModelsDictionaryWithData(
            data, groupName, [&](const std::string& key, const Json& entry) { return processor(withId(entry, key)); });
    }

    /// The same for a processor that reads a record's id from its member `idName` when it has one, as idOf() does:
    /// such an entry is handed over as it is. A full listing holds tens of thousands, and a copy of each with its "id"
    /// would cost more than processing it.
    template<class Processor>
    static auto processMultipleModelsWithData(
        const Json& data, std::string_view groupName, std::string_view idName, Processor processor)
    {
        return processModelsDictionaryWithData(data, groupName, [&](const std::string& key, const Json& entry) {
            return hasMember(entry, idName) ? processor(entry) : processor(withId(entry, key));
        });
    }

    /// Calls `processor(key, value)` for each member of the group. Returns the records that it gave.
    template<class Processor>
    static auto processModelsDictionaryWithData(const Json& data, std::string_view fieldName, Processor processor)
    {
        std::vector<std::invoke_result_t<Processor&, const std::string&, const Json&>> models;
        const Json& group = member(data, fieldName);
        if (group.is_structured())
            models.reserve(group.size());
        // The members' names as they are held: a full listing names tens of thousands.
        forEachEntry(group, [&](const std::string& key, const Json& value) {
            if (auto model = processor(key, value))
                models.push_back(std::move(model));
        });
        return models;
    }

    /// The id of a server's record: its member `name`, or else its "id". Empty when it has neither.
    static std::string idOf(const Json& record, std::string_view name);

    /// Lists the cache in the debug output.
    void logStore() const;

    // Library-internal.

    /// Signals at once and deletes the row. Null when no such record is cached.
    Ref<KivModel> removeModelById(const ModelKind& kind, const std::string& id);
    Ref<KivModel> removeModel(const KivModel& model) { return removeModelById(model.kind(), model.id()); }

    /// Forgets every record, without a signal.
    void purgeStore();

    /// Makes room for so many records of a kind, which are about to be entered one by one.
    void reserve(const ModelKind& kind, std::size_t count);

    /// Moves a cached record to the id that it is about to take.
    void changeID(const std::string& newID, const KivModel& model);

private:
    enum Change { ADDED, UPDATED, REMOVED, CHANGED, CHANGE_COUNT };
    using Models = std::vector<Ref<KivModel>>;

    template<class Model>
    Signal<Ref<Model>>& signal(Change change)
    {
        return static_cast<ModelSignal<Model>&>(signal(Model::modelKind(), change));
    }

    template<class Model>
    static std::vector<Ref<Model>> downcast(Models models)
    {
        std::vector<Ref<Model>> cast;
        cast.reserve(models.size());
        for (auto& model : models)
            cast.push_back(std::static_pointer_cast<Model>(std::move(model)));
        return cast;
    }

    static Properties where(const std::string& propName, const FieldValue& propVal);
    static Json withId(Json entry, const std::string& key);

    void scopeWillEnd() override;
    AnyModelSignal& signal(const ModelKind& kind, Change change);
    Models select(const ModelKind& kind, const Properties& properties) const;
    /// Marks the selected records where they lie, in no order, as a full listing marks tens of thousands.
    void flagGarbage(const ModelKind& kind, const Properties& properties);
    bool hasModel(const ModelKind& kind, const std::function<bool(const KivModel&)>& test) const;
    void update(const Ref<KivModel>& model, bool dispatchNow, bool write);
    void queue(Change change, const Ref<KivModel>& model);
    Future<Models> fetchCustomData(
        const ModelKind& kind, const std::vector<std::string>& ids, const std::string& fieldName, bool dispatchSignals);
    Future<Unit> saveCustomData(const Ref<KivModel>& model, const Json& data, const std::string& fieldName,
        std::function<void(const Json&)> delegate);

    /// Hashed, as a start-up enters tens of thousands of records one by one.
    std::unordered_map<const ModelKind*, ModelsById> _models;
    /// Hashed, as each record that a start-up enters queues its signals.
    std::unordered_map<const ModelKind*, std::array<Ref<AnyModelSignal>, CHANGE_COUNT>> _signals;
};

}
