#include "platform/SqlConnection.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <set>

namespace ombrix {

namespace {

ServerError describeFailure(const std::string& message)
{
    // The engine says "table main.T has no column named C".
    const auto halves = split(message, " has no column named ");
    if (halves.size() != 2)
        return ServerError(message);
    return ServerError(message,
        { { "detailID", SqlConnection::MISSING_COLUMN }, { "table", replaceFirst(halves[0], "table ", "") },
            { "column", halves[1] } });
}

void bindParameter(SQLite::Statement& statement, int index, const Json& value)
{
    if (value.is_boolean())
        statement.bind(index, value.get<bool>() ? 1 : 0);
    else if (value.is_number_integer())
        statement.bind(index, value.get<std::int64_t>());
    else if (value.is_number())
        statement.bind(index, value.get<double>());
    else if (!value.is_null())
        statement.bind(index, toText(value));
}

/// A cell's type is asked once: a start-up reads hundreds of thousands of cells.
Json readCell(const SQLite::Column& cell)
{
    switch (cell.getType()) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return cell.getInt64();
    case SQLITE_FLOAT:
        return cell.getDouble();
    default:
        return cell.getString();
    }
}

}

SqlConnection::SqlConnection() = default;
SqlConnection::~SqlConnection() = default;

Future<Unit> SqlConnection::open(const std::filesystem::path& file)
{
    return later<Unit>([this, file] {
        if (!files::exists(file) && !files::write(file, ""))
            throw SQLite::Exception("cannot create " + file.string());
        // Only the app's thread uses the connection, so the engine need not lock it for each cell that it reads.
        auto database
            = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        // The journal still protects against a crash of the app, and nothing here is worth stalling a frame for.
        database->exec("PRAGMA synchronous = OFF");
        _database = std::move(database);
        return Unit {};
    });
}

Future<Unit> SqlConnection::close()
{
    return later<Unit>([this] {
        _statements.clear();
        _database.reset();
        return Unit {};
    });
}

Future<SqlConnection::Rows> SqlConnection::execute(const std::string& sql, Json parameters)
{
    return later<Rows>([this, sql, parameters = std::move(parameters)] { return run(sql, parameters).rows(); });
}

Future<SqlConnection::Table> SqlConnection::query(const std::string& sql, Json parameters)
{
    return later<Table>([this, sql, parameters = std::move(parameters)] { return run(sql, parameters); });
}

Future<std::vector<std::string>> SqlConnection::tableNames()
{
    return execute("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*'")
        .map([](const Rows& rows) { return mapped(rows, [](const Json& row) { return textAt(row, "name"); }); });
}

template<class T>
Future<T> SqlConnection::later(std::function<T()> operation)
{
    const TriggerFuture<T> answer;
    EventLoop::instance().post([self = retain(this), answer, operation = std::move(operation)] {
        auto result = Either<T>::Left();
        try {
            result = Either<T>::Right(operation());
        } catch (const SQLite::Exception& error) {
            result = Either<T>::Left(describeFailure(error.what()));
        }
        answer.completeEither(std::move(result));
    });
    return answer;
}

SqlConnection::Table SqlConnection::run(const std::string& sql, const Json& parameters)
{
    if (!_database)
        throw SQLite::Exception("the database is not open");

    auto& prepared = _statements[sql];
    if (!prepared)
        prepared = std::make_unique<SQLite::Statement>(*_database, sql);
    auto& statement = *prepared;
    statement.tryReset();
    statement.clearBindings();
    for (const auto& [name, value] : entries(parameters)) {
        if (const int index = statement.getIndex(name.c_str()))
            bindParameter(statement, index, value);
    }

    Table table;
    while (statement.executeStep()) {
        if (table.columns.empty()) {
            for (int column = 0; column < statement.getColumnCount(); ++column)
                table.columns.emplace_back(statement.getColumnName(column));
        }
        for (int column = 0; column < std::ssize(table.columns); ++column)
            table.cells.push_back(readCell(statement.getColumn(column)));
    }
    return table;
}

SqlConnection::Rows SqlConnection::Table::rows() const
{
    Rows rows;
    rows.reserve(rowCount());
    const bool areColumnsDistinct = std::set(columns.begin(), columns.end()).size() == columns.size();
    for (std::size_t index = 0; index < rowCount(); ++index) {
        auto& row = rows.emplace_back(Json::object());
        auto& cells = row.get_ref<Json::object_t&>();
        cells.reserve(columns.size());
        for (std::size_t column = 0; column < columns.size(); ++column) {
            if (areColumnsDistinct)
                cells.emplace_back(columns[column], this->row(index)[column]);
            else
                row[columns[column]] = this->row(index)[column];
        }
    }
    return rows;
}

}
