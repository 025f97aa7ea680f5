#pragma once

#include "base/Future.h"
#include "base/Json.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>

namespace SQLite {
class Database;
}

struct sqlite3_stmt;

namespace ombrix {

/// A local SQL database. Operations run in the order asked and answer on a later turn of the loop.
///
/// A failure is a ServerError whose type is the engine's message. When an insert names a column that the table lacks,
/// its data is { "detailID": MISSING_COLUMN, "table": ..., "column": ... }.
class SqlConnection : public Owner {
public:
    static constexpr int MISSING_COLUMN = 2409;

    /// An object to a row, with a member for each column.
    using Rows = std::vector<Json>;

    /// Where a text lies in the texts of its table.
    struct Span {
        std::uint32_t at;
        std::uint32_t size;
    };

    /// A value as the engine holds it.
    struct Cell {
        enum Type : std::uint8_t { NONE, INTEGER, REAL, TEXT };

        Type type = NONE;
        union {
            std::int64_t integer = 0;
            double real;
            Span text;
        };
    };

    /// The rows of a query as one list of cells, row after row, beneath the names of their columns: a start-up reads
    /// tens of thousands of rows, and an object with its own names for each, or a JSON value for each cell, would cost
    /// more than reading them.
    struct Table {
        std::vector<std::string> columns;
        std::vector<Cell> cells;
        /// Those of the cells, one after another.
        std::string texts;

        std::size_t rowCount() const { return columns.empty() ? 0 : cells.size() / columns.size(); }
        const Cell* row(std::size_t index) const { return cells.data() + index * columns.size(); }
        /// Empty unless the cell holds a text.
        std::string_view textOf(const Cell& cell) const;
        /// Null, a number or a text.
        Json valueOf(const Cell& cell) const;
        /// Appends a cell with that value; one that is neither null, a number nor a text holds its text form.
        void add(const Json& value);
        void addText(std::string_view text);
        /// Its rows as objects; of several columns of one name, the last holds.
        Rows rows() const;
    };

    SqlConnection();
    ~SqlConnection() override;

    /// Creates the file, for its owner's eyes only, when it is missing.
    Future<Unit> open(const std::filesystem::path& file);
    Future<Unit> close();

    /// `parameters` maps ":name" to a value; a parameter that it lacks is null. Each text is prepared once.
    Future<Rows> execute(const std::string& sql, Json parameters = {});
    Future<Table> query(const std::string& sql, Json parameters = {});

    Future<std::vector<std::string>> tableNames();

private:
    template<class T>
    Future<T> later(std::function<T()> operation);

    Table run(const std::string& sql, const Json& parameters);

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<SQLite::Database> _database;
    /// Held as the engine gives them, whose cells are read without a wrapper object for each.
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> _statements;
};

}
