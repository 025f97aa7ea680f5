#pragma once

#include "base/Json.h"
#include "base/Owner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// How a request failed. Its code says the same to the player and the log, in texts that differ from one stack to the
/// other and that a back-end may answer too; code that must act on the way it failed asks this instead.
enum class RequestFailure {
    /// The other side answered, and said no: a back-end's error, or an answer without what was asked for.
    Refused,
    /// Nothing was sent, since the request could not be made.
    Unsent,
    /// The exchange broke off, or the device had no network.
    Transport,
    /// No answer came in time.
    TimeOut,
    /// The answer came after a log-out, and was refused.
    Purged,
    /// An answer came that could not be read.
    Unreadable,
};

/// Why a request failed: a code, and whatever else the answer held.
class ServerError {
public:
    /// A refusal.
    explicit ServerError(std::string type, Json data = {});
    ServerError(RequestFailure failure, std::string type, Json data = {});

    /// The answer's "error" member becomes the type and the rest of it the data.
    static ServerError fromAnswer(Json answer);

    /// Empty when the answer could not be read.
    const std::string& type() const { return _type; }

    /// The type itself when there is no more to say.
    Json data() const;

    RequestFailure failure() const { return _failure; }

private:
    RequestFailure _failure;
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
    /// A code that says how a request failed, with no ServerError behind it.
    Error(std::string code, RequestFailure failure);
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

    /// Nothing unless a request failed.
    std::optional<RequestFailure> requestFailure() const { return _requestFailure; }

    bool operator==(std::string_view code) const { return _code == code; }

private:
    std::string _code;
    Ref<const ServerError> _serverError;
    std::optional<RequestFailure> _requestFailure;
    std::vector<Error> _list;
};

}
