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
void readCell(const SQLite::Column& column, SqlConnection::Table& table)
{
    using Cell = SqlConnection::Cell;
    switch (column.getType()) {
    case SQLITE_NULL:
        table.cells.emplace_back();
        return;
    case SQLITE_INTEGER:
        table.cells.push_back({ .type = Cell::INTEGER, .integer = column.getInt64() });
        return;
    case SQLITE_FLOAT:
        table.cells.push_back({ .type = Cell::REAL, .real = column.getDouble() });
        return;
    default:
        // Its bytes, as the engine gives them for a text or a blob alike.
        const auto size = static_cast<std::size_t>(column.getBytes());
        table.addText(
            size == 0 ? std::string_view() : std::string_view(static_cast<const char*>(column.getBlob()), size));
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
            readCell(statement.getColumn(column), table);
    }
    return table;
}

std::string_view SqlConnection::Table::textOf(const Cell& cell) const
{
    return cell.type == Cell::TEXT ? std::string_view(texts).substr(cell.text.at, cell.text.size) : std::string_view();
}

Json SqlConnection::Table::valueOf(const Cell& cell) const
{
    switch (cell.type) {
    case Cell::NONE:
        return nullptr;
    case Cell::INTEGER:
        return cell.integer;
    case Cell::REAL:
        return cell.real;
    default:
        return std::string(textOf(cell));
    }
}

void SqlConnection::Table::add(const Json& value)
{
    if (value.is_null())
        cells.emplace_back();
    else if (value.is_number_integer())
        cells.push_back({ .type = Cell::INTEGER, .integer = value.get<std::int64_t>() });
    else if (value.is_number())
        cells.push_back({ .type = Cell::REAL, .real = value.get<double>() });
    else if (value.is_string())
        addText(value.get_ref<const std::string&>());
    else
        addText(toText(value));
}

void SqlConnection::Table::addText(std::string_view text)
{
    Cell cell { .type = Cell::TEXT };
    cell.text = { static_cast<std::uint32_t>(texts.size()), static_cast<std::uint32_t>(text.size()) };
    texts.append(text);
    cells.push_back(cell);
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
                cells.emplace_back(columns[column], valueOf(this->row(index)[column]));
            else
                row[columns[column]] = valueOf(this->row(index)[column]);
        }
    }
    return rows;
}

}
