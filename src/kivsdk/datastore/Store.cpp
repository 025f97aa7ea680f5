/*
 * Caches records by kind and id, and keeps signals and database rows in step with them. Data
 * enters through getOrCreateModel() and update(), which queue their signals in the KivSignalQueue,
 * while removeModelById() dispatches at once. A full listing takes three steps: flagGarbage()
 * marks records, update() clears the mark of each one it is given, and takeOut() removes those
 * still marked. The custom data calls send a request and pass the answer through the same update
 * path.
 */
#include "kivsdk/datastore/Store.h"

#include "base/Lists.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/server/KivServerRequest.h"
#include "platform/DebugOutput.h"

namespace ombrix {

namespace {

bool holdsAll(const KivModel& model, const Store::Properties& properties)
{
    return std::ranges::all_of(
        properties, [&](const auto& property) { return model.propertyEquals(property.first, property.second); });
}

void deleteRow(const ModelKind& kind, const std::string& id)
{
    LocalDatabase::instance().removeEntriesOfTableWithValue(kind.tableName(), "id", id);
}

}

Store::Store()
    : Singleton("Store should only be accessed by the sdk.")
{
}

Ref<KivModel> Store::getModel(const ModelKind& kind, const std::string& id) const
{
    const auto models = _models.find(&kind);
    if (models == _models.end())
        return nullptr;
    const auto* model = models->second.find(id);
    return model ? *model : nullptr;
}

Ref<KivModel> Store::getOrCreateModel(const ModelKind& kind, std::string_view id, bool* isNew)
{
    // The reference outlasts any kinds that kind.create() adds to the map, as an unordered_map
    // does not move its elements when it grows.
    auto& models = _models[&kind];
    const auto* found = models.find(id);
    if (isNew)
        *isNew = !found;
    // A record that is merely found keeps its garbage mark; only update() clears it.
    if (found)
        return *found;

    // Entered once made, as making it may enter others of its kind.
    auto model = kind.create(std::string(id));
    // The state is left as it is, so that a following update() still sees a change: the record is
    // announced as added here, then as updated and written there.
    if (model->_state == ModelState::STATE_CHANGED || model->_state == ModelState::STATE_SUBCHANGE) {
        models.insertOrAssign(id, model);
        queue(ADDED, model);
        queue(CHANGED, model);
    }
    model->_isGarbage = false;
    return model;
}

std::string Store::idOf(const Json& record, std::string_view name)
{
    // A member called `name` wins whatever it holds; "id" is read only when there is none.
    const Json* own = findMember(record, name);
    return own ? plainText(*own) : textAt(record, "id");
}

void Store::logStore() const
{
    for (const auto& [kind, models] : _models) {
        DebugOutput::write(kind->name + " : [");
        for (const auto& model : select(*kind, {}))
            DebugOutput::write("    " + model->id());
        DebugOutput::write("]");
    }
}

Ref<KivModel> Store::removeModelById(const ModelKind& kind, const std::string& id)
{
    // This reference keeps the record alive for the signals below, after the cache has given up
    // its own.
    auto model = getModel(kind, id);
    if (!model)
        return nullptr;
    _models[&kind].extract(id);

    // The row goes first, so that a listener who brings the record back does not lose its new row.
    deleteRow(kind, id);
    model->dispatchRemoved();
    signal(kind, REMOVED).dispatchModel(model);
    signal(kind, CHANGED).dispatchModel(model);
    return model;
}

void Store::purgeStore()
{
    // The map is already empty while the old records are destroyed, so a destructor that reaches
    // the store finds none of them. Database rows and signals stay.
    std::exchange(_models, {});
}

void Store::reserve(const ModelKind& kind, std::size_t count)
{
    _models[&kind].reserve(count);
}

void Store::changeID(const std::string& newID, const KivModel& model)
{
    auto& models = _models[&model.kind()];
    // The record must still have its old id here, as both the look-up and the row's deletion read
    // it. A record already cached under `newID` is replaced.
    if (auto entry = models.extract(model.id())) {
        models.insertOrAssign(newID, std::move(entry));
        deleteRow(model.kind(), model.id());
    }
}

Store::Properties Store::where(const std::string& propName, const FieldValue& propVal)
{
    return propName.empty() ? Properties() : Properties { { propName, propVal } };
}

Json Store::withId(Json entry, const std::string& key)
{
    if (entry.is_object())
        entry.emplace("id", key);
    return entry;
}

void Store::scopeWillEnd()
{
    KivModel::cutAllReferences();
}

AnyModelSignal& Store::signal(const ModelKind& kind, Change change)
{
    // A kind's first use gives it an array of nulls, and each signal is made when first asked for.
    // The typed signal() casts the result to ModelSignal<Model>, so createSignal() must make that
    // type.
    auto& signal = _signals[&kind][change];
    if (!signal)
        signal = kind.createSignal();
    return *signal;
}

Store::Models Store::select(const ModelKind& kind, const Properties& properties) const
{
    const auto models = _models.find(&kind);
    if (models == _models.end())
        return {};
    using Entry = std::pair<std::string_view, const Ref<KivModel>*>;
    // These views and pointers lead into the slots, so the cache must not change until the
    // references are copied at the end.
    std::vector<Entry> selected;
    if (properties.empty())
        selected.reserve(models->second.size());
    models->second.anyOf([&](std::string_view id, const Ref<KivModel>& model) {
        if (holdsAll(*model, properties))
            selected.emplace_back(id, &model);
        return false;
    });
    // In the order of their ids, which callers that take the first of several rely on.
    std::ranges::sort(selected, {}, &Entry::first);
    // Copying the references lets takeOut() and sync() remove records while they walk the result.
    // Ids sort as text, so "10" comes before "9".
    return mapped(selected, [](const Entry& entry) { return *entry.second; });
}

void Store::flagGarbage(const ModelKind& kind, const Properties& properties)
{
    const auto models = _models.find(&kind);
    if (models == _models.end())
        return;
    models->second.anyOf([&](std::string_view, const Ref<KivModel>& model) {
        if (holdsAll(*model, properties))
            model->_isGarbage = true;
        return false;
    });
}

bool Store::hasModel(const ModelKind& kind, const std::function<bool(const KivModel&)>& test) const
{
    // The test runs while the slots are being walked, so it must not enter or remove records of
    // this kind.
    const auto models = _models.find(&kind);
    return models != _models.end()
        && models->second.anyOf([&](std::string_view, const Ref<KivModel>& model) { return test(*model); });
}

void Store::update(const Ref<KivModel>& model, bool dispatchNow, bool write)
{
    auto& signalQueue = KivSignalQueue::instance();
    if (model->_state == ModelState::STATE_CHANGED || model->_state == ModelState::STATE_SUBCHANGE) {
        const bool isNew = _models[&model->kind()].insertOrAssign(model->id(), model);
        queue(isNew ? ADDED : UPDATED, model);
        // A first entry is neither written nor given a new state, so the next update() still finds
        // it changed and writes it.
        if (!isNew) {
            if (model->_updated)
                signalQueue.queueSignalWithValue(*model->_updated, model);
            if (write)
                LocalDatabase::instance().insertModel(*model);
            // Even without a write the change counts as handled: another update() does nothing for
            // the row until the state changes again.
            model->_state = write ? ModelState::STATE_WRITTEN : ModelState::STATE_IDLE;
        }
        queue(CHANGED, model);
    }
    // Unchanged records are cleared too, or a listing that repeats known data would leave them for
    // takeOut() to remove.
    model->_isGarbage = false;
    // Releases the whole queue, including signals that earlier calls left waiting.
    if (dispatchNow)
        signalQueue.releaseSignalDispatchQueue();
}

void Store::queue(Change change, const Ref<KivModel>& model)
{
    KivSignalQueue::instance().queueSignalWithValue(signal(model->kind(), change), model);
}

Future<Store::Models> Store::fetchCustomData(
    const ModelKind& kind, const std::vector<std::string>& ids, const std::string& fieldName, bool dispatchSignals)
{
    Json request;
    request["batch"][fieldName] = ids;
    return KivServerRequest::call("/models/get", request)
        .refine(this, [this, kind = &kind, ids, fieldName, dispatchSignals](const Json& answer) {
            // An answer that says nothing must not pass for "nothing is stored": the caller would save over the real
            // data.
            if (!member(answer, "update").is_object())
                return Either<Models>::Left(ServerError(KivSdkErrors::SERVER_ERROR, answer));

            // Follows `ids` one for one, so an id listed twice appears twice.
            Models models;
            for (const auto& id : ids) {
                const auto model = getOrCreateModel(*kind, id);
                model->applyCustomData(member(answer, "update", fieldName, id));
                models.push_back(updateModel(model));
            }
            if (dispatchSignals)
                KivSignalQueue::instance().releaseSignalDispatchQueue();
            return Either<Models>::Right(std::move(models));
        });
}

Future<Unit> Store::saveCustomData(const Ref<KivModel>& model, const Json& data, const std::string& fieldName,
    std::function<void(const Json&)> delegate)
{
    Json request;
    request["update"][fieldName][model->id()]["data"] = data;
    return KivServerRequest::call("/models/set", request)
        .map(this, [this, model, fieldName, delegate = std::move(delegate)](const Json& answer) {
            // A delegate replaces the merge: nothing is applied to the record or written here.
            if (delegate)
                return delegate(answer);
            model->applyCustomData(member(answer, "update", fieldName, model->id()));
            updateModel(model, true);
        });
}

}
