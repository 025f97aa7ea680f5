#pragma once

#include "base/Scope.h"
#include "platform/SqlConnection.h"

#include <deque>
#include <set>

namespace ombrix {

class KivModel;
struct ModelField;
struct ModelKind;

/// The file behind the Store, with a table for each kind of record. It opens at first use, and again after a purge.
/// Queued statements run one at a time, in order. The names of tables and columns are never taken from outside.
class LocalDatabase : public Singleton<LocalDatabase> {
public:
    using Rows = SqlConnection::Rows;
    using Table = SqlConnection::Table;

    /// Writes a changed record, and before it the changed records that it refers to.
    void insertModel(const KivModel& model);

    Future<Rows> removeEntriesOfTableWithValue(const std::string& table, const std::string& valName, const Json& val);

    Future<Rows> getEntriesOfTable(const std::string& table);
    /// The same rows as cells beneath their columns, for a reader of many.
    Future<Table> getCellsOfTable(const std::string& table);
    Future<Rows> getEntriesWithValue(const std::string& table, const std::string& valName, const Json& val);
    Future<Rows> getEntriesWithValues(
        const std::string& table, const std::string& valName, const std::vector<Json>& vals);

    /// A `limit` of 0 is none.
    Future<Rows> getSortedEntries(
        const std::string& table, const std::string& sortOnValName, bool descending = false, int limit = 0);
    Future<Rows> getSortedEntriesWithValue(const std::string& table, const std::string& valName, const Json& val,
        const std::string& sortOnValName, bool descending = false, int limit = 0);
    Future<Rows> getSortedEntriesWithValues(const std::string& table, const std::string& valName,
        const std::vector<Json>& vals, const std::string& sortOnValName, bool descending = false, int limit = 0);

    /// Runs as soon as the database is open, whatever is queued.
    Future<Rows> executeStatement(const std::string& sql, const Json& params = {});
    Future<Rows> executeStatementInQueue(const std::string& sql, Json params = {});

    Future<std::vector<std::string>> tableNames();
    static std::string tableNameForObj(const KivModel& model);

    /// Fails the statements that have not run, and completes once the files are gone. A new use waits for that.
    Future<Unit> purgeDatabase();

private:
    struct Statement {
        std::string sql;
        Json params;
        bool repairsColumns = false;
        TriggerFuture<Table> answer;
    };

    /// How the records of one kind are written.
    struct Layout {
        std::vector<const ModelField*> fields;
        std::string insertSql;
    };

    /// Succeeds with the connection once it is open.
    Future<Ref<SqlConnection>> connection();

    Future<Table> enqueue(Statement statement);
    void runFirstInQueue();
    Future<Table> run(const Statement& statement);

    void write(const KivModel& model, std::set<const KivModel*>& visited);
    const Layout& layoutOf(const KivModel& model);

    Ref<SqlConnection> _connection;
    Future<Unit> _opened = Future<Unit>::failed();
    Future<Unit> _purged = Future<Unit>::completed();
    std::deque<Statement> _queue;
    std::map<const ModelKind*, Layout> _layouts;
    /// Between the first of several queued statements and the end of the queue.
    bool _isInTransaction = false;
};

}
