/*
 * Runs SQL on a SQLite file through the event loop. Each public operation goes through later(),
 * which posts it, so the caller holds its Future before the work starts. execute() and query()
 * share run(), which keeps a prepared statement for each SQL text and collects the result as a
 * Table; execute() then turns that into objects. open() must have succeeded before them, and
 * close() drops the statements along with the connection.
 */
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
    // For the message above, "table" is "main.T" and "column" is "C".
    return ServerError(message,
        { { "detailID", SqlConnection::MISSING_COLUMN }, { "table", replaceFirst(halves[0], "table ", "") },
            { "column", halves[1] } });
}

/// Throws the engine's message for its code, unless the call went well.
void check(sqlite3* database, int code)
{
    if (code != SQLITE_OK)
        throw SQLite::Exception(database, code);
}

// A null binds nothing and relies on run() having cleared the earlier bindings. Booleans become 1
// or 0, as the engine has no type for them; objects and arrays are bound as their text.
void bindParameter(sqlite3* database, sqlite3_stmt* statement, int index, const Json& value)
{
    if (value.is_boolean())
        check(database, sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0));
    else if (value.is_number_integer())
        check(database, sqlite3_bind_int64(statement, index, value.get<std::int64_t>()));
    else if (value.is_number())
        check(database, sqlite3_bind_double(statement, index, value.get<double>()));
    else if (!value.is_null()) {
        const auto text = toText(value);
        // The engine must copy the bytes, since `text` ends with this block.
        check(database,
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
}

/// Whether the statement has given another row.
bool step(sqlite3* database, sqlite3_stmt* statement)
{
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    throw SQLite::Exception(database, code);
}

/// A cell's type is asked once: a start-up reads hundreds of thousands of cells.
void readCell(sqlite3_stmt* statement, int column, SqlConnection::Table& table)
{
    using Cell = SqlConnection::Cell;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        table.cells.emplace_back();
        return;
    case SQLITE_INTEGER:
        table.cells.push_back({ .type = Cell::INTEGER, .integer = sqlite3_column_int64(statement, column) });
        return;
    case SQLITE_FLOAT:
        table.cells.push_back({ .type = Cell::REAL, .real = sqlite3_column_double(statement, column) });
        return;
    default:
        // Its bytes, as the engine gives them for a text or a blob alike: first the bytes, then their count.
        const void* bytes = sqlite3_column_blob(statement, column);
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
        // An empty blob comes as a null pointer, so the size decides.
        table.addText(size == 0 ? std::string_view() : std::string_view(static_cast<const char*>(bytes), size));
    }
}

}

SqlConnection::SqlConnection() = default;
// Members die in reverse order of declaration, so the statements are finalized before the database
// closes.
SqlConnection::~SqlConnection() = default;

Future<Unit> SqlConnection::open(const std::filesystem::path& file)
{
    return later<Unit>([this, file] {
        // The engine is not asked to create the file; it takes an empty one for a new database.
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
        // Statements go first: the engine does not close a connection that still has some.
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
    // The names left out are the engine's own tables, such as sqlite_sequence. In a LIKE pattern
    // the underscore would match any character.
    return execute("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*'")
        .map([](const Rows& rows) { return mapped(rows, [](const Json& row) { return textAt(row, "name"); }); });
}

// The posted call holds a reference to this connection, so `this` stays valid inside the
// operation. Only SQLite::Exception becomes a failed answer, which is why open() and run() throw
// that type for their own failures too.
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

    sqlite3* database = _database->getHandle();
    // An entry left empty by a failed preparation is prepared again at the next call.
    auto& prepared = _statements[sql];
    if (!prepared) {
        sqlite3_stmt* made = nullptr;
        // Only the first statement of a text is prepared; what follows it is not run.
        const int code = sqlite3_prepare_v2(database, sql.c_str(), static_cast<int>(sql.size()), &made, nullptr);
        prepared.reset(made);
        check(database, code);
        // A text of comments or spaces alone prepares well, into no statement.
        if (!prepared)
            throw SQLite::Exception("the text holds no statement");
    }
    sqlite3_stmt* statement = prepared.get();
    // Must come before binding, which the engine refuses on a statement in mid-run. Its code only
    // repeats a failure of the last run, so it is not checked. Bindings outlive a reset and need
    // clearing too, or a parameter missing now would keep its previous value.
    sqlite3_reset(statement);
    check(database, sqlite3_clear_bindings(statement));
    for (const auto& [name, value] : entries(parameters)) {
        // Index 0 means that the statement has no such parameter, and the value is skipped.
        if (const int index = sqlite3_bind_parameter_index(statement, name.c_str()))
            bindParameter(database, statement, index, value);
    }

    Table table;
    while (step(database, statement)) {
        // The names are read after the first step, where the engine may prepare the statement anew
        // if the schema has changed. A result without rows therefore has no columns either.
        if (table.columns.empty()) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                table.columns.emplace_back(sqlite3_column_name(statement, column));
        }
        for (int column = 0; column < std::ssize(table.columns); ++column)
            readCell(statement, column, table);
    }
    return table;
}

void SqlConnection::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

// The view points into `texts`, so it must not be kept once that grows or the table goes.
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
    // An offset, unlike a pointer, survives the growth of `texts`. With 2 bytes there already,
    // adding "cde" gives at 2 and size 3.
    cell.text = { static_cast<std::uint32_t>(texts.size()), static_cast<std::uint32_t>(text.size()) };
    texts.append(text);
    cells.push_back(cell);
}

SqlConnection::Rows SqlConnection::Table::rows() const
{
    Rows rows;
    rows.reserve(rowCount());
    // Appending skips the search for an equal name but would keep duplicates, so it serves
    // distinct columns only. Otherwise assignment overwrites: columns a, b, a holding 1, 2, 3 give
    // a = 3 and b = 2.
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
