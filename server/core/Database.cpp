/*
 * Runs the server's SQL over one SQLite connection. The query templates in the header all end in
 * fetch, which binds the arguments to a cached prepared statement and copies out every row before
 * returning. Schema scripts bypass it and are executed directly, inside the transaction that also
 * records how many of them have run.
 */
#include "server/core/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <span>
#include <utility>

namespace ombrix::server {

namespace {

// How long to wait for a lock held by another connection before giving up.
constexpr int BUSY_TIMEOUT_MS = 5000;

SqlValue valueOf(const SQLite::Column& column)
{
    // SQLite types each stored value, not the column, so the type is asked for every row.
    if (column.isNull())
        return std::nullopt;
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return column.getString();
}

}

struct Database::Connection {
    explicit Connection(const std::filesystem::path& path)
        : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS)
    {
    }

    SQLite::Statement& prepared(std::string_view sql)
    {
        const std::string text(sql);
        // Compiles the statement only when its text is new. Map entries stay in place, so the
        // reference survives later additions.
        return statements.try_emplace(text, file, text).first->second;
    }

    // Declared before the statements so that it is destroyed after them: they must be finalized
    // before the connection closes.
    SQLite::Database file;
    std::map<std::string, SQLite::Statement> statements;
};

Database::Database(const std::filesystem::path& file, bool syncsToDisk)
    : _connection(std::make_unique<Connection>(file))
{
    _connection->file.exec(syncsToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // SQLite keeps the foreign key setting per connection, so it has to be made at each opening.
    _connection->file.exec(R"(
        PRAGMA journal_mode = WAL;
        PRAGMA foreign_keys = ON;
        CREATE TABLE IF NOT EXISTS schemas (module TEXT PRIMARY KEY, version INTEGER NOT NULL))");
}

Database::~Database() = default;

void Database::migrate(std::string_view module, std::initializer_list<Sql> scripts)
{
    transact([&] {
        const auto version = find<std::size_t>("SELECT version FROM schemas WHERE module = ?", module).value_or(0);
        if (version > scripts.size())
            throw std::runtime_error(fmt::format("the tables of '{}' were written by a newer server", module));
        // The version is the number of scripts already run: with 2 stored and 3 given, only the
        // third runs. If it fails, the transaction leaves tables and version as they were.
        for (const Sql& script : std::span(scripts).subspan(version))
            _connection->file.exec(std::string(script.text));
        run("REPLACE INTO schemas VALUES (?, ?)", module, scripts.size());
    });
}

void Database::transact(const std::function<void()>& work)
{
    // Takes the write lock at the start, so that work which reads before it writes cannot lose the
    // lock to another writer in between. Leaving without the commit rolls back. Calls must not
    // nest, as SQLite has no transaction within a transaction.
    SQLite::Transaction transaction(_connection->file, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

std::map<std::string, std::vector<Database::Row>> Database::contents()
{
    std::map<std::string, std::vector<Row>> tables;
    for (const std::string& name : all<std::string>("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        tables[name] = fetch(fmt::format("SELECT * FROM \"{}\"", name), {});
    return tables;
}

std::vector<Database::Row> Database::fetch(std::string_view sql, std::initializer_list<SqlValue> arguments)
{
    SQLite::Statement& statement = _connection->prepared(sql);
    // After a failed run, resetting reports that old error again; this form returns it instead of
    // throwing, so the statement can be reused.
    statement.tryReset();
    // A reset keeps earlier bindings, so a missing argument would silently reuse the value of a
    // previous call.
    if (std::cmp_not_equal(statement.getBindParameterCount(), arguments.size()))
        throw std::logic_error(fmt::format("wrong number of arguments for: {}", sql));

    int index = 0;
    const auto bind = [&]<typename T>(const T& value) {
        // An empty optional arrives as monostate and is bound as NULL. Parameters are numbered
        // from 1, hence the increment first.
        if constexpr (std::same_as<T, std::monostate>)
            statement.bind(++index);
        else
            statement.bind(++index, value);
    };
    for (const SqlValue& argument : arguments)
        std::visit(bind, argument._value);

    std::vector<Row> rows;
    while (statement.executeStep()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.push_back(valueOf(statement.getColumn(column)));
    }
    return rows;
}

int Database::changedRowCount() const
{
    // Tells of the latest insert, update or delete on the connection, so it has to be read before
    // another one runs.
    return _connection->file.getChanges();
}

}
