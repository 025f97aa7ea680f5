#include "kivsdk/datastore/ModelDatabaseService.h"

#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelCells.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/ReflectUtils.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

using AllRows = ModelDatabaseService::AllRows;
using Rebuild = Future<Ref<KivModel>>;

constexpr auto INVALID_TYPE = "INVALID_TYPE";

/// Completes once both have, with an error if either had one.
template<class T>
Future<Unit> afterBoth(const Future<Unit>& first, const Future<T>& second)
{
    return first.chainResult([first, second] { return second.chain([first] { return first; }); });
}

/// The same, in the usual case of a record whose rows are all at hand: one that has succeeded already need not
/// lengthen the chain, which would cost a few futures for each field of each record at start-up.
template<class T>
Future<Unit> alsoAfter(const Future<Unit>& first, const Future<T>& second)
{
    return second.hasSucceeded() ? first : afterBoth(first, second);
}

const Json* findRow(const Ref<const AllRows>& allRows, const ModelCells::Reference& reference)
{
    if (!allRows || !allRows->contains(reference.table))
        return nullptr;
    const auto& rows = allRows->at(reference.table);
    const auto row = rows.find(reference.id);
    return row == rows.end() ? nullptr : &row->second;
}

Rebuild acquireChild(const std::string& referenceText, const Ref<const AllRows>& allRows)
{
    const auto reference = ModelCells::Reference::parse(referenceText);
    if (const auto* row = findRow(allRows, reference))
        return ModelDatabaseService::modelFromSqlResponse(*row, allRows);

    const auto rows = ReflectUtils::isRegisteredTable(reference.table)
        ? LocalDatabase::instance().getEntriesWithValue(reference.table, "id", reference.id)
        : Future<LocalDatabase::Rows>::completed();
    return rows.chain([reference, allRows](const LocalDatabase::Rows& found) {
        if (!found.empty())
            return ModelDatabaseService::modelFromSqlResponse(found.front(), allRows);
        KivLogger::warn(fmt::format("model {}({}) is not found!", reference.table, reference.id));
        return Rebuild::failed();
    });
}

/// Fills the fields of one record from its row.
class RecordRebuilder {
public:
    RecordRebuilder(Ref<KivModel> model, Ref<const AllRows> allRows)
        : _model(std::move(model))
        , _allRows(std::move(allRows))
    {
    }

    /// Completes when the children are there too.
    Future<Unit> restore(const ModelField& field, const Json& cell) const
    {
        if (field.type == FieldType::Record)
            return restoreChild(field, toText(cell));
        if (field.type == FieldType::RecordList || field.type == FieldType::TextList)
            return restoreList(field, cell);
        const auto value = ModelCells::decodePlain(field, cell);
        return value ? assign(field, *value) : refuse(field);
    }

private:
    Future<Unit> restoreChild(const ModelField& field, const std::string& reference) const
    {
        return acquireChild(reference, _allRows).chain([self = *this, field = &field](const Ref<KivModel>& child) {
            return self.assign(*field, child);
        });
    }

    Future<Unit> restoreList(const ModelField& field, const Json& cell) const
    {
        const auto items = ModelCells::decodeList(cell);
        if (!items) {
            KivLogger::error(fmt::format(
                "vector '{}' of '{}' ({}) is corrupted!", field.name, _model->kind().tableName(), _model->id()));
            return Future<Unit>::completed();
        }
        if (field.type == FieldType::TextList)
            return assign(field, *items);

        const auto children
            = mapped(*items, [this](const std::string& reference) { return acquireChild(reference, _allRows); });
        auto acquired = Future<Unit>::completed();
        for (const auto& child : children)
            acquired = alsoAfter(acquired, child);
        return acquired.chain([self = *this, field = &field, children] {
            FieldValue list;
            list.records = mapped(children, [](const Rebuild& child) { return child.result().getRight(); });
            return self.assign(*field, list);
        });
    }

    Future<Unit> assign(const ModelField& field, const FieldValue& value) const
    {
        return field.write(*_model, value) ? Future<Unit>::completed() : refuse(field);
    }

    /// A record without its child or its token is of no use to anyone.
    Future<Unit> refuse(const ModelField& field) const
    {
        KivLogger::error(fmt::format(
            "property '{}' of '{}' ({}) cannot be assigned!", field.name, _model->kind().tableName(), _model->id()));
        return Future<Unit>::failed(INVALID_TYPE);
    }

    Ref<KivModel> _model;
    Ref<const AllRows> _allRows;
};

Future<Ref<const AllRows>> readTables(const std::vector<std::string>& tables)
{
    const auto allRows = std::make_shared<AllRows>();
    auto read = Future<Unit>::completed();
    for (const auto& table : tables) {
        read = afterBoth(read,
            LocalDatabase::instance().getEntriesOfTable(table).onSuccess(
                [allRows, table](const LocalDatabase::Rows& rows) {
                    for (const Json& row : rows)
                        (*allRows)[table].emplace(textAt(row, "id"), row);
                }));
    }
    return read.map([allRows] { return Ref<const AllRows>(allRows); });
}

Future<Unit> rebuildAll(const Ref<const AllRows>& allRows)
{
    auto rebuilt = allRows->empty() ? Future<Unit>::failed() : Future<Unit>::completed();
    for (const auto& [table, rows] : *allRows) {
        for (const auto& [id, row] : rows)
            rebuilt = alsoAfter(rebuilt, ModelDatabaseService::modelFromSqlResponse(row, allRows));
    }
    return rebuilt;
}

}

Future<Unit> ModelDatabaseService::loadModelsFromDatabase(const std::vector<std::string>& exclusions)
{
    return LocalDatabase::instance()
        .tableNames()
        .chain([exclusions](const std::vector<std::string>& tables) {
            return readTables(filtered(tables, [&](const std::string& table) { return !includes(exclusions, table); }));
        })
        .chain(&rebuildAll)
        .chainResult([](const Either<Unit>& loaded) {
            if (loaded.isRight())
                return Future<Unit>::completed();
            Store::instance().purgeStore();
            return LocalDatabase::instance().purgeDatabase();
        });
}

Future<Ref<KivModel>> ModelDatabaseService::modelFromSqlResponse(
    const Json& data, const Ref<const AllRows>& fullModelData)
{
    if (data.is_null()) {
        KivLogger::error("null model data in modelFromSqlResponse");
        return Rebuild::failed();
    }
    const auto* kind = ReflectUtils::getClassFromString(textAt(data, "fullTypeName"));
    if (!kind) {
        KivLogger::error("could not find model type " + textAt(data, "fullTypeName"));
        return Rebuild::failed(INVALID_TYPE);
    }
    auto& store = Store::instance();
    if (auto cached = store.getModel(*kind, textAt(data, "id")))
        return Rebuild::completed(cached);

    // Entered before its fields are read, so that a child that refers back to it finds it.
    const auto model = store.getOrCreateModel(*kind, textAt(data, "id"));
    const RecordRebuilder rebuilder(model, fullModelData);
    const auto leftOut = model->doNotParse();
    auto restored = Future<Unit>::completed();
    for (const auto& field : kind->fields) {
        if (const Json& cell = member(data, field.name); !cell.is_null() && !leftOut.contains(field.name))
            restored = alsoAfter(restored, rebuilder.restore(field, cell));
    }
    return restored.onError([model] { model->remove(); }).map([model] {
        return Store::instance().updateModel(model, false, false);
    });
}

}
