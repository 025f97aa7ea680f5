#include "kivsdk/datastore/LocalDatabase.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkStorageConstants.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModelBase.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/datastore/ModelCells.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/utils/KivLogger.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

namespace Keys = KivSdkStorageConstants;

constexpr auto PURGED = "the database was purged";

/// Quoted, since the start-up load reads the names of the tables from the file itself.
std::string quoted(const std::string& table)
{
    return '"' + replaceAll(table, "\"", "\"\"") + '"';
}

struct Query {
    std::string sql;
    Json params;

    static Query over(const std::string& table) { return { "SELECT * FROM main." + quoted(table), {} }; }

    Query& where(const std::string& column, const std::vector<Json>& values)
    {
        if (values.size() == 1) {
            sql += " WHERE " + column + "=:val";
            params[":val"] = values.front();
            return *this;
        }
        std::vector<std::string> names;
        for (const Json& value : values)
            params[names.emplace_back(fmt::format(":val{}", names.size()))] = value;
        sql += fmt::format(" WHERE {} IN ({})", column, join(names, ","));
        return *this;
    }

    Query& sortedBy(const std::string& column, bool descending, int limit)
    {
        sql += " ORDER BY " + column + (descending ? " DESC" : "");
        if (limit > 0)
            sql += fmt::format(" LIMIT {}", limit);
        return *this;
    }

    Future<LocalDatabase::Rows> enqueue() const
    {
        return LocalDatabase::instance().executeStatementInQueue(sql, params);
    }
};

void discardOtherVersion(IStorageManager& storage)
{
    if (storage.loadText(Keys::DB_VERSION_KEY) == Keys::DB_VERSION)
        return;
    std::error_code error;
    std::filesystem::remove(storage.resolvePath(Keys::DB_KEY), error);
    if (error)
        KivLogger::error(error.message());
    storage.storeText(Keys::DB_VERSION_KEY, Keys::DB_VERSION);
}

void logConnectionError(const Error& error)
{
    KivLogger::error(error.code(), Keys::DB_KEY);
}

/// Adds the columns that a table from an older build lacks. The insert keeps its turn, so it never overwrites a newer
/// row.
Future<LocalDatabase::Table> insertWithRepair(
    const Ref<SqlConnection>& connection, const std::string& sql, const Json& params)
{
    using Table = LocalDatabase::Table;
    return connection->query(sql, params).chainResult([=](const Either<Table>& result) {
        const auto* error = result.getLeft().serverError();
        const Json detail = error ? error->data() : Json();
        if (intAt(detail, "detailID") != SqlConnection::MISSING_COLUMN)
            return Future<Table>::completedEither(result);

        const auto repair
            = fmt::format("ALTER TABLE {} ADD {} TEXT", textAt(detail, "table"), textAt(detail, "column"));
        KivLogger::warn("SQL correcting...", repair);
        return connection->execute(repair).chain([=] { return insertWithRepair(connection, sql, params); });
    });
}

}

void LocalDatabase::insertModel(const KivModel& model)
{
    std::set<const KivModel*> visited;
    write(model, visited);
}

Future<LocalDatabase::Rows> LocalDatabase::removeEntriesOfTableWithValue(
    const std::string& table, const std::string& valName, const Json& val)
{
    return Query { "DELETE FROM main." + quoted(table), {} }.where(valName, std::vector(1, val)).enqueue();
}

Future<LocalDatabase::Rows> LocalDatabase::getEntriesOfTable(const std::string& table)
{
    return Query::over(table).enqueue();
}

Future<LocalDatabase::Table> LocalDatabase::getCellsOfTable(const std::string& table)
{
    auto query = Query::over(table);
    return enqueue({ .sql = std::move(query.sql), .params = std::move(query.params) });
}

Future<LocalDatabase::Rows> LocalDatabase::getEntriesWithValue(
    const std::string& table, const std::string& valName, const Json& val)
{
    return getEntriesWithValues(table, valName, std::vector(1, val));
}

Future<LocalDatabase::Rows> LocalDatabase::getEntriesWithValues(
    const std::string& table, const std::string& valName, const std::vector<Json>& vals)
{
    return Query::over(table).where(valName, vals).enqueue();
}

Future<LocalDatabase::Rows> LocalDatabase::getSortedEntries(
    const std::string& table, const std::string& sortOnValName, bool descending, int limit)
{
    return Query::over(table).sortedBy(sortOnValName, descending, limit).enqueue();
}

Future<LocalDatabase::Rows> LocalDatabase::getSortedEntriesWithValue(const std::string& table,
    const std::string& valName, const Json& val, const std::string& sortOnValName, bool descending, int limit)
{
    return getSortedEntriesWithValues(
        table, valName, std::vector<Json>(1, toText(val)), sortOnValName, descending, limit);
}

Future<LocalDatabase::Rows> LocalDatabase::getSortedEntriesWithValues(const std::string& table,
    const std::string& valName, const std::vector<Json>& vals, const std::string& sortOnValName, bool descending,
    int limit)
{
    return Query::over(table).where(valName, vals).sortedBy(sortOnValName, descending, limit).enqueue();
}

Future<LocalDatabase::Rows> LocalDatabase::executeStatement(const std::string& sql, const Json& params)
{
    return connection().chain([sql, params](const Ref<SqlConnection>& open) { return open->execute(sql, params); });
}

Future<LocalDatabase::Rows> LocalDatabase::executeStatementInQueue(const std::string& sql, Json params)
{
    return enqueue({ .sql = sql, .params = std::move(params) }).map([](const Table& table) { return table.rows(); });
}

Future<std::vector<std::string>> LocalDatabase::tableNames()
{
    return connection().chain(
        [](const Ref<SqlConnection>& open) { return open->tableNames().onError(&logConnectionError); });
}

std::string LocalDatabase::tableNameForObj(const KivModel& model)
{
    return model.kind().tableName();
}

Future<Unit> LocalDatabase::purgeDatabase()
{
    if (!_connection)
        return _purged;

    const auto closing = std::exchange(_connection, nullptr);
    _layouts.clear();
    _isInTransaction = false;
    const auto purged = _opened.chainResult([closing] { return closing->close(); }).map([] {
        Kiv::storage().remove(Keys::DB_KEY);
        Kiv::storage().remove(Keys::DB_VERSION_KEY);
    });
    _purged = purged;
    for (const auto& statement : std::exchange(_queue, {}))
        statement.answer.fail(PURGED);
    return purged;
}

Future<Ref<SqlConnection>> LocalDatabase::connection()
{
    if (!_connection) {
        _connection = make<SqlConnection>();
        _opened = _purged.chainResult([opening = _connection] {
            discardOtherVersion(Kiv::storage());
            return opening->open(Kiv::storage().resolvePath(Keys::DB_KEY)).onError(&logConnectionError);
        });
    }
    return _opened.map([open = _connection] { return open; });
}

Future<LocalDatabase::Table> LocalDatabase::enqueue(Statement statement)
{
    const auto answer = statement.answer;
    _queue.push_back(std::move(statement));
    if (_queue.size() == 1)
        runFirstInQueue();
    return answer;
}

void LocalDatabase::runFirstInQueue()
{
    // A run of statements, such as the thousands of records of an answer, is one transaction: a write of the file for
    // each would cost far more than the statements.
    if (_queue.size() > 1 && !_isInTransaction) {
        _isInTransaction = true;
        executeStatement("BEGIN").onError(&logConnectionError);
    }
    const auto answer = _queue.front().answer;
    run(_queue.front()).onResult(this, [this, answer](const Either<Table>& result) {
        // A purge has failed it and begun another queue.
        if (answer.isComplete())
            return;
        _queue.pop_front();
        if (!_queue.empty())
            runFirstInQueue();
        else if (std::exchange(_isInTransaction, false))
            executeStatement("COMMIT").onError(&logConnectionError);
        answer.completeEither(result);
    });
}

Future<LocalDatabase::Table> LocalDatabase::run(const Statement& statement)
{
    return connection().chain([statement](const Ref<SqlConnection>& open) {
        return statement.repairsColumns ? insertWithRepair(open, statement.sql, statement.params)
                                        : open->query(statement.sql, statement.params);
    });
}

void LocalDatabase::write(const KivModel& model, std::set<const KivModel*>& visited)
{
    if (model.id().empty())
        return KivLogger::error("attempting to write model with no id ", model.kind().name);
    if (!visited.insert(&model).second || model._state != ModelState::STATE_CHANGED)
        return;

    const auto& layout = layoutOf(model);
    Json params = { { ":id", model.id() }, { ":fullTypeName", model.kind().name } };
    for (const auto* field : layout.fields) {
        const auto value = field->read(model);
        for (const auto& child : value.records)
            write(*child, visited);
        params[':' + field->name] = ModelCells::encode(*field, value);
    }
    enqueue({ .sql = layout.insertSql, .params = std::move(params), .repairsColumns = true });
}

const LocalDatabase::Layout& LocalDatabase::layoutOf(const KivModel& model)
{
    const auto [entry, isNew] = _layouts.try_emplace(&model.kind());
    auto& layout = entry->second;
    if (!isNew)
        return layout;

    // Every kind stores at least the data of KivModel, so no list below is empty.
    std::vector<std::string> names;
    std::vector<std::string> columns;
    const auto leftOut = model.doNotParse();
    for (const auto& field : model.kind().fields) {
        if (leftOut.contains(field.name))
            continue;
        layout.fields.push_back(&field);
        names.push_back(field.name);
        columns.push_back(field.name + ' ' + ModelCells::columnType(field));
    }
    const auto table = quoted(tableNameForObj(model));
    layout.insertSql = "INSERT OR REPLACE INTO main." + table + " (id, fullTypeName, " + join(names, ", ") + ") "
        + "VALUES (:id, :fullTypeName, :" + join(names, ", :") + ")";
    executeStatementInQueue("CREATE TABLE IF NOT EXISTS main." + table + " (id TEXT PRIMARY KEY, fullTypeName TEXT, "
        + join(columns, ", ") + ")");
    return layout;
}

}
