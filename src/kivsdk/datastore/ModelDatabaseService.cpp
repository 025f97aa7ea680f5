#include "kivsdk/datastore/ModelDatabaseService.h"

#include "base/Lists.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelCells.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/ReflectUtils.h"

#include <fmt/format.h>

#include <bit>
#include <deque>
#include <unordered_map>

namespace ombrix {

namespace {

using Rebuild = Future<Ref<KivModel>>;
using Rows = LocalDatabase::Rows;
using Table = LocalDatabase::Table;
using Cell = SqlConnection::Cell;

constexpr auto INVALID_TYPE = "INVALID_TYPE";

/// Completes once both have, with an error if either had one.
template<class T>
Future<Unit> afterBoth(const Future<Unit>& first, const Future<T>& second)
{
    return first.chainResult([first, second] { return second.chain([first] { return first; }); });
}

/// Which column holds each of a kind's fields, if any.
using FieldColumns = std::vector<std::optional<std::size_t>>;

std::optional<std::size_t> columnOf(const Table& table, std::string_view name)
{
    const auto column = std::ranges::find(table.columns, name);
    return column == table.columns.end() ? std::nullopt
                                         : std::optional(static_cast<std::size_t>(column - table.columns.begin()));
}

/// Where each of a kind's fields lies in the rows of a table; nowhere for one that the database leaves out of its
/// records.
FieldColumns columnsFor(const Table& table, const ModelKind& kind, const KivModel& model)
{
    const auto leftOut = model.doNotParse();
    return mapped(kind.fields, [&](const ModelField& field) {
        return leftOut.contains(field.name) ? std::nullopt : columnOf(table, field.name);
    });
}

/// A cell's text, as toText() gives its value, without a copy when it holds a text already.
std::string_view textIn(const Table& table, const Cell& cell, std::string& spare)
{
    return cell.type == Cell::TEXT ? table.textOf(cell) : std::string_view(spare = toText(table.valueOf(cell)));
}

/// A row of a table that has been read, which outlives it.
struct Row {
    const Table* table;
    const Cell* cells;

    /// Null when the table has no such column.
    const Cell* cell(std::optional<std::size_t> column) const { return column ? cells + *column : nullptr; }
    const Cell* cell(std::string_view name) const { return cell(columnOf(*table, name)); }

    /// The text of the column of that name, or the empty one when there is no such column.
    std::string_view textIn(std::string_view name, std::string& spare) const
    {
        const Cell* found = cell(name);
        return found ? ombrix::textIn(*table, *found, spare) : std::string_view();
    }
};

/// A row that the database gave as an object, as a table of its own.
Table tableOf(const Json& row)
{
    Table table;
    for (const auto& [column, cell] : entries(row)) {
        table.columns.push_back(column);
        table.add(cell);
    }
    return table;
}

/// The rows of a table by id, in one array that is hashed open: a start-up finds tens of thousands of rows, and a node
/// of a map for each would cost an allocation more. Of two rows of one id, the first is found.
class RowIndex {
public:
    explicit RowIndex(std::size_t count)
        : _slots(std::bit_ceil(2 * count + 1))
    {
    }

    bool isEmpty() const { return _count == 0; }

    void add(std::string_view id, const Cell* row)
    {
        auto& slot = _slots[indexOf(id)];
        if (!slot.row) {
            slot = { id, row };
            ++_count;
        }
    }

    /// Null when no row has that id.
    const Cell* find(std::string_view id) const { return _slots[indexOf(id)].row; }

private:
    struct Slot {
        std::string_view id;
        const Cell* row = nullptr;
    };

    /// The slot of the id, or the empty one where it would go.
    std::size_t indexOf(std::string_view id) const
    {
        const auto mask = _slots.size() - 1;
        auto index = std::hash<std::string_view>()(id) & mask;
        while (_slots[index].row && _slots[index].id != id)
            index = (index + 1) & mask;
        return index;
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

/// The tables that the start-up reads, with their rows by id. The cells stay in the tables that the database gave,
/// shared with its answers: copying tens of thousands of rows would cost more than rebuilding their records.
class AllRows {
public:
    void add(const std::string& name, const Either<Table>& answer)
    {
        const Table& table = answer.getRight();
        auto& read = _tables.insert_or_assign(name, Read { answer, &table, RowIndex(table.rowCount()) }).first->second;
        const auto idColumn = columnOf(table, "id");
        for (std::size_t index = 0; index < table.rowCount(); ++index) {
            const Cell* row = table.row(index);
            read.byId.add(idColumn ? idOf(table, row[*idColumn]) : std::string_view(), row);
        }
    }

    /// Whether no table holds a row.
    bool isEmpty() const
    {
        return std::ranges::all_of(_tables | std::views::values, [](const Read& read) { return read.byId.isEmpty(); });
    }

    std::optional<Row> find(std::string_view table, std::string_view id) const
    {
        const auto read = _tables.find(table);
        if (read == _tables.end())
            return std::nullopt;
        const auto* row = read->second.byId.find(id);
        return row ? std::optional(Row { read->second.table, row }) : std::nullopt;
    }

    /// Makes room in the store for the records of each table, of the kind that its first row names.
    void reserveRoom()
    {
        std::string spare;
        for (const auto& read : _tables | std::views::values) {
            if (read.table->rowCount() == 0)
                continue;
            const Row first { read.table, read.table->row(0) };
            if (const auto* kind = kindNamed(*read.table, first.textIn("fullTypeName", spare)))
                Store::instance().reserve(*kind, read.table->rowCount());
        }
    }

    /// By table, each table's rows in the order read.
    std::vector<Row> rows() const
    {
        std::vector<Row> rows;
        for (const auto& read : _tables | std::views::values) {
            for (std::size_t index = 0; index < read.table->rowCount(); ++index)
                rows.push_back({ read.table, read.table->row(index) });
        }
        return rows;
    }

    /// The kind that a row of a table names, looked up again only when it names another than the table's last row:
    /// the rows of a table name one kind, and a start-up turns from table to table as it follows references.
    const ModelKind* kindNamed(const Table& table, std::string_view name)
    {
        auto& last = _lastKinds[&table];
        if (!last.kind || name != last.name) {
            last.name = name;
            last.kind = ReflectUtils::getClassFromString(last.name);
        }
        return last.kind;
    }

    /// columnsFor(), found once for all the rows of a table that hold records of the kind.
    const FieldColumns& columnsOf(const Table& table, const ModelKind& kind, const KivModel& model)
    {
        const auto [entry, isNew] = _columns.try_emplace({ &table, &kind });
        if (isNew)
            entry->second = columnsFor(table, kind, model);
        return entry->second;
    }

private:
    struct NamedKind {
        std::string name;
        const ModelKind* kind = nullptr;
    };

    struct Read {
        Either<Table> answer;
        const Table* table;
        RowIndex byId;
    };

    /// Refers into the table when the cell holds the id as a text, as it always does unless it was written by hand.
    std::string_view idOf(const Table& table, const Cell& id)
    {
        return id.type == Cell::TEXT ? table.textOf(id) : _otherIds.emplace_back(toText(table.valueOf(id)));
    }

    std::map<std::string, Read, std::less<>> _tables;
    std::deque<std::string> _otherIds;
    std::map<std::pair<const Table*, const ModelKind*>, FieldColumns> _columns;
    std::unordered_map<const Table*, NamedKind> _lastKinds;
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

Acquired rebuild(const Row& row, const Ref<AllRows>& allRows);

Acquired acquireChild(std::string_view referenceText, const Ref<AllRows>& allRows)
{
    const auto bar = referenceText.find('|');
    const auto table = referenceText.substr(0, bar);
    const auto id = bar == std::string_view::npos ? std::string_view() : referenceText.substr(bar + 1);
    if (const auto row = allRows ? allRows->find(table, id) : std::nullopt)
        return rebuild(*row, allRows);

    const auto reference = ModelCells::Reference::parse(referenceText);
    const auto rows = ReflectUtils::isRegisteredTable(reference.table)
        ? LocalDatabase::instance().getEntriesWithValue(reference.table, "id", reference.id)
        : Future<Rows>::completed();
    return { nullptr, rows.chain([reference, allRows](const Rows& found) {
                if (!found.empty()) {
                    const auto table = tableOf(found.front());
                    return rebuild({ &table, table.cells.data() }, allRows).toFuture();
                }
                KivLogger::warn(fmt::format("model {}({}) is not found!", reference.table, reference.id));
                return Rebuild::failed();
            }) };
}

/// Fills the fields of one record from its row. Fields whose children are at hand are filled at once; only those
/// that wait for the database hold futures.
class RecordRebuilder {
public:
    RecordRebuilder(Ref<KivModel> model, const Table& table, Ref<AllRows> allRows)
        : _model(std::move(model))
        , _table(table)
        , _allRows(std::move(allRows))
    {
    }

    void restore(const ModelField& field, const Cell& cell)
    {
        std::string spare;
        if (field.type == FieldType::Record)
            return restoreChild(field, textIn(_table, cell, spare));
        if (field.type == FieldType::RecordList || field.type == FieldType::TextList)
            return restoreList(field, textIn(_table, cell, spare));
        // A text or a number is stored as it is held, and is written from its cell without a copy between.
        if (!field.isSecret && field.type == FieldType::Text && cell.type == Cell::TEXT)
            return field.writeText(*_model, _table.textOf(cell));
        // A dynamic object is read from its cell as it lies and moved into its field; a text that holds none is kept.
        if (!field.isSecret && field.type == FieldType::DynamicObject && field.dynamicObject
            && cell.type == Cell::TEXT) {
            auto parsed = parseJson(_table.textOf(cell));
            (*_model).*field.dynamicObject = parsed ? std::move(*parsed) : Json(_table.textOf(cell));
            return;
        }
        const auto value = _table.valueOf(cell);
        if (!field.isSecret && (field.type == FieldType::Text || field.type == FieldType::Number))
            field.writePlain(*_model, value);
        else if (const auto decoded = ModelCells::decodePlain(field, value))
            field.writePlain(*_model, *decoded);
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

    void restoreList(const ModelField& field, std::string_view cell)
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
    const Table& _table;
    Ref<AllRows> _allRows;
    std::optional<Error> _failure;
    std::vector<Future<Unit>> _pending;
};

Acquired rebuild(const Row& row, const Ref<AllRows>& allRows)
{
    std::string spare;
    const auto kindName = row.textIn("fullTypeName", spare);
    const auto* kind
        = allRows ? allRows->kindNamed(*row.table, kindName) : ReflectUtils::getClassFromString(std::string(kindName));
    if (!kind) {
        KivLogger::error("could not find model type " + std::string(kindName));
        return Acquired::failed(INVALID_TYPE);
    }
    // Entered before its fields are read, so that a child that refers back to it finds it.
    bool isNew = false;
    const auto model = Store::instance().getOrCreateModel(*kind, row.textIn("id", spare), &isNew);
    if (!isNew)
        return { model, std::nullopt, {} };
    RecordRebuilder rebuilder(model, *row.table, allRows);
    const auto ownColumns = allRows ? FieldColumns() : columnsFor(*row.table, *kind, *model);
    const auto& columns = allRows ? allRows->columnsOf(*row.table, *kind, *model) : ownColumns;
    for (std::size_t index = 0; index < kind->fields.size(); ++index) {
        if (const Cell* cell = row.cell(columns[index]); cell && cell->type != Cell::NONE)
            rebuilder.restore(kind->fields[index], *cell);
    }
    return rebuilder.finish();
}

Future<Ref<AllRows>> readTables(const std::vector<std::string>& tables)
{
    const auto allRows = std::make_shared<AllRows>();
    auto read = Future<Unit>::completed();
    for (const auto& table : tables) {
        read = afterBoth(read,
            LocalDatabase::instance().getCellsOfTable(table).onResult([allRows, table](const Either<Table>& answer) {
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
    allRows->reserveRoom();
    std::optional<Error> failure;
    std::vector<Rebuild> pending;
    for (const auto& row : allRows->rows()) {
        auto rebuilt = rebuild(row, allRows);
        if (rebuilt.isPending())
            pending.push_back(std::move(*rebuilt.later));
        else if (rebuilt.hasFailed() && !failure)
            failure = rebuilt.error;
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
    if (data.is_null()) {
        KivLogger::error("null model data in modelFromSqlResponse");
        return Rebuild::failed();
    }
    const auto table = tableOf(data);
    return rebuild({ &table, table.cells.data() }, nullptr).toFuture();
}

}
