#pragma once

#include "base/Json.h"
#include "server/core/Ids.h"

#include <concepts>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace ombrix::server {

/// One parameter or column. Converts from and to integers, flags, enumerations, reals, texts, ids, `Json` (kept as its
/// text) and optionals of those (NULL when empty).
class SqlValue {
public:
    SqlValue(std::nullopt_t) { }
    template<std::integral T>
    SqlValue(T number)
        : _value(static_cast<std::int64_t>(number))
    {
    }
    template<typename T>
    requires std::is_enum_v<T> SqlValue(T value)
        : _value(static_cast<std::int64_t>(value))
    {
    }
    SqlValue(double number)
        : _value(number)
    {
    }
    SqlValue(std::string text)
        : _value(std::move(text))
    {
    }
    SqlValue(std::string_view text)
        : _value(std::string(text))
    {
    }
    SqlValue(const char* text)
        : _value(std::string(text))
    {
    }
    template<std::same_as<Json> T>
    SqlValue(const T& json)
        : _value(toJsonText(json))
    {
    }
    template<typename Tag>
    SqlValue(Id<Tag> id)
        : _value(id.value)
    {
    }
    template<typename T>
    SqlValue(const std::optional<T>& value)
        : SqlValue(value ? SqlValue(*value) : SqlValue(std::nullopt))
    {
    }

    template<typename T>
    T as() const
    {
        if constexpr (std::same_as<T, Json>)
            return Json::parse(as<std::string>());
        else if constexpr (std::same_as<T, std::string>)
            return std::get<std::string>(_value);
        else if constexpr (std::is_arithmetic_v<T>)
            return std::holds_alternative<double>(_value) ? static_cast<T>(std::get<double>(_value))
                                                          : static_cast<T>(std::get<std::int64_t>(_value));
        else if constexpr (requires(T optional) { optional.has_value(); })
            return std::holds_alternative<std::monostate>(_value) ? T() : T(as<typename T::value_type>());
        else
            return T(as<std::int64_t>());
    }

    bool operator==(const SqlValue&) const = default;

private:
    friend class Database;

    std::variant<std::monostate, std::int64_t, double, std::string> _value;
};

/// A statement's text. It has to be a literal, so nothing from a request can get into it.
struct Sql {
    consteval Sql(const char* literal)
        : text(literal)
    {
    }

    std::string_view text;
};

/// The server's SQLite file. Queries name their column types and yield a plain value for one column, a tuple for more:
///
///     for (auto [id, topic] : db.all<ConnectionId, std::string>("SELECT id, topic FROM groups WHERE creator = ?",
///     user))
class Database {
public:
    using Row = std::vector<SqlValue>;

    Database(const std::filesystem::path& file, bool syncsToDisk);
    ~Database();

    /// Brings a module's tables up to date by running the scripts that this file has not seen yet. To change a
    /// schema, append a script; never edit one that has been released.
    void migrate(std::string_view module, std::initializer_list<Sql> scripts);

    /// Commits what `work` writes, or nothing when it throws.
    void transact(const std::function<void()>& work);

    /// Returns the number of rows changed.
    template<typename... Arguments>
    int run(Sql sql, const Arguments&... arguments)
    {
        fetch(sql.text, { SqlValue(arguments)... });
        return changedRowCount();
    }

    template<typename... Columns, typename... Arguments>
    auto all(Sql sql, const Arguments&... arguments)
    {
        std::vector<decltype(decode<Columns...>(Row()))> results;
        for (const Row& row : fetch(sql.text, { SqlValue(arguments)... }))
            results.push_back(decode<Columns...>(row));
        return results;
    }

    /// The first row, if there is one.
    template<typename... Columns, typename... Arguments>
    auto find(Sql sql, const Arguments&... arguments)
    {
        const auto rows = fetch(sql.text, { SqlValue(arguments)... });
        return rows.empty() ? std::nullopt : std::make_optional(decode<Columns...>(rows.front()));
    }

    /// The first row of a query that always has one.
    template<typename... Columns, typename... Arguments>
    auto get(Sql sql, const Arguments&... arguments)
    {
        return find<Columns...>(sql, arguments...).value();
    }

    template<typename... Arguments>
    bool exists(Sql sql, const Arguments&... arguments)
    {
        return !fetch(sql.text, { SqlValue(arguments)... }).empty();
    }

    /// Every row of every table, by table name.
    std::map<std::string, std::vector<Row>> contents();

private:
    struct Connection;

    template<typename... Columns>
    static auto decode(const Row& row)
    {
        auto values = [&]<std::size_t... INDEX>(std::index_sequence<INDEX...>)
        {
            return std::tuple<Columns...>(row.at(INDEX).template as<Columns>()...);
        }
        (std::index_sequence_for<Columns...>());
        if constexpr (sizeof...(Columns) == 1)
            return std::get<0>(std::move(values));
        else
            return values;
    }

    std::vector<Row> fetch(std::string_view sql, std::initializer_list<SqlValue> arguments);
    int changedRowCount() const;

    std::unique_ptr<Connection> _connection;
};

}
