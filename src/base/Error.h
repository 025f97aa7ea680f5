#pragma once

#include "base/Json.h"
#include "base/Owner.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// Why a request failed: a code, and whatever else the answer held.
class ServerError {
public:
    explicit ServerError(std::string type, Json data = {});

    /// The answer's "error" member becomes the type and the rest of it the data.
    static ServerError fromAnswer(Json answer);

    /// Empty when the answer could not be read.
    const std::string& type() const { return _type; }

    /// The type itself when there is no more to say.
    Json data() const;

private:
    std::string _type;
    Json _data;
};

/// What a future fails with: nothing, a code, a ServerError or a list of errors. It compares as its code.
class Error {
public:
    Error();
    Error(const char* code);
    Error(std::string code);
    Error(ServerError error);
    Error(const Error& other);
    Error& operator=(const Error& other);
    ~Error();

    static Error listOf(std::vector<Error> errors);

    bool isNothing() const { return _code.empty() && !_serverError && _list.empty(); }

    /// The code or the server error's type; empty for anything else.
    const std::string& code() const { return _code; }

    /// Null unless a request failed.
    const ServerError* serverError() const { return _serverError.get(); }
    const std::vector<Error>& list() const { return _list; }

    bool operator==(std::string_view code) const { return _code == code; }

private:
    std::string _code;
    Ref<const ServerError> _serverError;
    std::vector<Error> _list;
};

}
