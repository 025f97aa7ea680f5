#include "kivsdk/datastore/ModelDatabaseService.h"

#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelCells.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/ReflectUtils.h"

#include <fmt/format.h>

#include <deque>
#include <unordered_map>

namespace ombrix {

namespace {

using Rebuild = Future<Ref<KivModel>>;
using Rows = LocalDatabase::Rows;

constexpr auto INVALID_TYPE = "INVALID_TYPE";

/// Completes once both have, with an error if either had one.
template<class T>
Future<Unit> afterBoth(const Future<Unit>& first, const Future<T>& second)
{
    return first.chainResult([first, second] { return second.chain([first] { return first; }); });
}

/// The rows of the tables that the start-up reads, by table and then by id. They stay in the answers of the database,
/// which share them: copying tens of thousands of rows would cost more than rebuilding their records.
class AllRows {
public:
    void add(const std::string& table, const Either<Rows>& answer)
    {
        const auto& rows = _answers.insert_or_assign(table, answer).first->second.getRight();
        if (rows.empty())
            return;
        auto& byId = _tables[table];
        byId.reserve(byId.size() + rows.size());
        for (const Json& row : rows)
            byId.emplace(idOf(row), &row);
    }

    bool isEmpty() const { return _tables.empty(); }

    const Json* find(std::string_view table, std::string_view id) const
    {
        const auto rows = _tables.find(table);
        if (rows == _tables.end())
            return nullptr;
        const auto row = rows->second.find(id);
        return row == rows->second.end() ? nullptr : row->second;
    }

    /// By table, each table's rows in the order read.
    const std::map<std::string, Either<Rows>>& answers() const { return _answers; }

    /// The fields that a kind's rows leave out, asked once for all of its records.
    const std::set<std::string>& leftOut(const KivModel& model)
    {
        const auto [entry, isNew] = _leftOut.try_emplace(&model.kind());
        if (isNew)
            entry->second = model.doNotParse();
        return entry->second;
    }

private:
    /// Refers into the row when it holds the id as a text, as it always does unless it was written by hand.
    std::string_view idOf(const Json& row)
    {
        const Json& id = member(row, "id");
        return id.is_string() ? std::string_view(id.get_ref<const std::string&>())
                              : _otherIds.emplace_back(textAt(row, "id"));
    }

    std::map<std::string, Either<Rows>> _answers;
    std::map<std::string, std::unordered_map<std::string_view, const Json*>, std::less<>> _tables;
    std::deque<std::string> _otherIds;
    std::map<const ModelKind*, std::set<std::string>> _leftOut;
};

/// A record that is rebuilt at once, or has failed to be, needs no future: only one whose rows the database has yet
/// to give does.
struct Acquired {
    Ref<KivModel> model;
    std::optional<Rebuild> later;
    Error error;

    static Acquired failed(const Error& error = {}) { return { nullptr, std::nullopt, error }; }

    bool isPending() const { return later.has_value(); }
    bool hasFailed() const { return !model && !later; }
    Rebuild toFuture() const { return later ? *later : model ? Rebuild::completed(model) : Rebuild::failed(error); }
};

Acquired rebuild(const Json& data, const Ref<AllRows>& allRows);

/// A cell's text, as toText() gives it, without a copy when it is a text already.
const std::string& textIn(const Json& cell, std::string& spare)
{
    return cell.is_string() ? cell.get_ref<const std::string&>() : (spare = toText(cell));
}

/// A member's text, as textAt() gives it, without a copy when it is a text already.
const std::string& textIn(const Json& row, std::string_view name, std::string& spare)
{
    const Json& value = member(row, name);
    return value.is_string() ? value.get_ref<const std::string&>() : (spare = textAt(row, name));
}

/// Finds the cells of a row. Its columns mostly come in the order of the kind's fields, so each search starts after
/// the cell found last, and a row is read in one pass.
class RowReader {
public:
    explicit RowReader(const Json& row)
        : _cells(row.is_object() ? &row.get_ref<const Json::object_t&>() : nullptr)
    {
    }

    /// Null when the row has no such column.
    const Json* cell(std::string_view name)
    {
        const std::size_t count = _cells ? _cells->size() : 0;
        for (std::size_t tried = 0; tried < count; ++tried, _next = (_next + 1) % count) {
            const auto& [column, value] = *(_cells->begin() + static_cast<std::ptrdiff_t>(_next));
            if (column == name) {
                _next = (_next + 1) % count;
                return &value;
            }
        }
        return nullptr;
    }

private:
    const Json::object_t* _cells;
    std::size_t _next = 0;
};

Acquired acquireChild(std::string_view referenceText, const Ref<AllRows>& allRows)
{
    const auto bar = referenceText.find('|');
    const auto table = referenceText.substr(0, bar);
    const auto id = bar == std::string_view::npos ? std::string_view() : referenceText.substr(bar + 1);
    if (const auto* row = allRows ? allRows->find(table, id) : nullptr)
        return rebuild(*row, allRows);

    const auto reference = ModelCells::Reference::parse(referenceText);
    const auto rows = ReflectUtils::isRegisteredTable(reference.table)
        ? LocalDatabase::instance().getEntriesWithValue(reference.table, "id", reference.id)
        : Future<Rows>::completed();
    return { nullptr, rows.chain([reference, allRows](const Rows& found) {
                if (!found.empty())
                    return rebuild(found.front(), allRows).toFuture();
                KivLogger::warn(fmt::format("model {}({}) is not found!", reference.table, reference.id));
                return Rebuild::failed();
            }) };
}

/// Fills the fields of one record from its row. Fields whose children are at hand are filled at once; only those
/// that wait for the database hold futures.
class RecordRebuilder {
public:
    RecordRebuilder(Ref<KivModel> model, Ref<AllRows> allRows)
        : _model(std::move(model))
        , _allRows(std::move(allRows))
    {
    }

    void restore(const ModelField& field, const Json& cell)
    {
        if (field.type == FieldType::Record) {
            std::string spare;
            return restoreChild(field, textIn(cell, spare));
        }
        if (field.type == FieldType::RecordList || field.type == FieldType::TextList)
            return restoreList(field, cell);
        if (auto value = ModelCells::decodePlain(field, cell))
            assign(field, std::move(*value));
        else
            fail(refuse(*_model, field));
    }

    /// The record once every field is restored; it is removed if any cannot be.
    Acquired finish()
    {
        if (_pending.empty()) {
            if (_failure) {
                _model->remove();
                return Acquired::failed(*_failure);
            }
            return { Store::instance().updateModel(_model, false, false), std::nullopt, {} };
        }
        auto restored = _failure ? Future<Unit>::failed(*_failure) : Future<Unit>::completed();
        for (const auto& pending : _pending)
            restored = afterBoth(restored, pending);
        return { nullptr, restored.onError([model = _model] { model->remove(); }).map([model = _model] {
                    return Store::instance().updateModel(model, false, false);
                }),
            {} };
    }

private:
    void restoreChild(const ModelField& field, std::string_view reference)
    {
        const auto child = acquireChild(reference, _allRows);
        if (child.isPending()) {
            _pending.push_back(child.later->chain([model = _model, field = &field](const Ref<KivModel>& found) {
                return write(*model, *field, found) ? Future<Unit>::completed() : Future<Unit>::failed(INVALID_TYPE);
            }));
        } else if (child.hasFailed())
            fail(child.error);
        else
            assign(field, child.model);
    }

    void restoreList(const ModelField& field, const Json& cell)
    {
        auto items = ModelCells::decodeList(cell);
        if (!items) {
            KivLogger::error(fmt::format(
                "vector '{}' of '{}' ({}) is corrupted!", field.name, _model->kind().tableName(), _model->id()));
            return;
        }
        if (field.type == FieldType::TextList)
            return assign(field, std::move(*items));

        const auto children
            = mapped(*items, [this](const std::string& reference) { return acquireChild(reference, _allRows); });
        if (const auto failed = std::ranges::find_if(children, &Acquired::hasFailed); failed != children.end())
            return fail(failed->error);
        if (std::ranges::none_of(children, &Acquired::isPending)) {
            FieldValue list;
            list.records = mapped(children, &Acquired::model);
            return assign(field, list);
        }

        auto acquired = Future<Unit>::completed();
        const auto futures = mapped(children, &Acquired::toFuture);
        for (const auto& child : futures)
            acquired = afterBoth(acquired, child);
        _pending.push_back(acquired.chain([model = _model, field = &field, futures] {
            FieldValue value;
            value.records = mapped(futures, [](const Rebuild& child) { return child.result().getRight(); });
            return write(*model, *field, value) ? Future<Unit>::completed() : Future<Unit>::failed(INVALID_TYPE);
        }));
    }

    void assign(const ModelField& field, const FieldValue& value)
    {
        if (!write(*_model, field, value))
            fail(INVALID_TYPE);
    }

    void fail(const Error& error)
    {
        if (!_failure)
            _failure = error;
    }

    /// A record without its child or its token is of no use to anyone.
    static Error refuse(const KivModel& model, const ModelField& field)
    {
        KivLogger::error(fmt::format(
            "property '{}' of '{}' ({}) cannot be assigned!", field.name, model.kind().tableName(), model.id()));
        return INVALID_TYPE;
    }

    static bool write(KivModel& model, const ModelField& field, const FieldValue& value)
    {
        if (field.write(model, value))
            return true;
        refuse(model, field);
        return false;
    }

    Ref<KivModel> _model;
    Ref<AllRows> _allRows;
    std::optional<Error> _failure;
    std::vector<Future<Unit>> _pending;
};

Acquired rebuild(const Json& data, const Ref<AllRows>& allRows)
{
    if (data.is_null()) {
        KivLogger::error("null model data in modelFromSqlResponse");
        return Acquired::failed();
    }
    std::string spare;
    const auto* kind = ReflectUtils::getClassFromString(textIn(data, "fullTypeName", spare));
    if (!kind) {
        KivLogger::error("could not find model type " + textAt(data, "fullTypeName"));
        return Acquired::failed(INVALID_TYPE);
    }
    // Entered before its fields are read, so that a child that refers back to it finds it.
    bool isNew = false;
    const auto model = Store::instance().getOrCreateModel(*kind, textIn(data, "id", spare), &isNew);
    if (!isNew)
        return { model, std::nullopt, {} };
    RecordRebuilder rebuilder(model, allRows);
    const auto ownLeftOut = allRows ? std::set<std::string>() : model->doNotParse();
    const auto& leftOut = allRows ? allRows->leftOut(*model) : ownLeftOut;
    RowReader row(data);
    for (const auto& field : kind->fields) {
        if (const Json* cell = row.cell(field.name); cell && !cell->is_null() && !leftOut.contains(field.name))
            rebuilder.restore(field, *cell);
    }
    return rebuilder.finish();
}

Future<Ref<AllRows>> readTables(const std::vector<std::string>& tables)
{
    const auto allRows = std::make_shared<AllRows>();
    auto read = Future<Unit>::completed();
    for (const auto& table : tables) {
        read = afterBoth(read,
            LocalDatabase::instance().getEntriesOfTable(table).onResult([allRows, table](const Either<Rows>& answer) {
                if (answer.isRight())
                    allRows->add(table, answer);
            }));
    }
    return read.map([allRows] { return allRows; });
}

Future<Unit> rebuildAll(const Ref<AllRows>& allRows)
{
    if (allRows->isEmpty())
        return Future<Unit>::failed();
    std::optional<Error> failure;
    std::vector<Rebuild> pending;
    for (const auto& answer : allRows->answers() | std::views::values) {
        for (const Json& row : answer.getRight()) {
            auto rebuilt = rebuild(row, allRows);
            if (rebuilt.isPending())
                pending.push_back(std::move(*rebuilt.later));
            else if (rebuilt.hasFailed() && !failure)
                failure = rebuilt.error;
        }
    }
    auto all = failure ? Future<Unit>::failed(*failure) : Future<Unit>::completed();
    for (const auto& record : pending)
        all = afterBoth(all, record);
    return all;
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

Future<Ref<KivModel>> ModelDatabaseService::modelFromSqlResponse(const Json& data)
{
    return rebuild(data, nullptr).toFuture();
}

}
