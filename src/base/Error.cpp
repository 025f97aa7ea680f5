/*
 * Builds errors from codes, server errors or lists, and turns a back-end's answer into a
 * ServerError whose type also serves as the Error's code.
 */
#include "base/Error.h"

namespace ombrix {

ServerError::ServerError(std::string type, Json data)
    : ServerError(RequestFailure::Refused, std::move(type), std::move(data))
{
}

ServerError::ServerError(RequestFailure failure, std::string type, Json data)
    : _failure(failure)
    , _type(std::move(type))
    , _data(std::move(data))
{
}

ServerError ServerError::fromAnswer(Json answer)
{
    // Read before the member is erased: an answer with error "busy" and left 2 gives the type busy
    // and data that holds only left.
    auto type = toText(member(answer, "error"));
    if (answer.is_object())
        answer.erase("error");
    return ServerError(std::move(type), std::move(answer));
}

Json ServerError::data() const
{
    return _data.is_null() ? Json(_type) : _data;
}

Error::Error() = default;
Error::Error(const Error&) = default;
Error& Error::operator=(const Error&) = default;
Error::~Error() = default;

Error::Error(const char* code)
    : _code(code)
{
}

Error::Error(std::string code)
    : _code(std::move(code))
{
}

// Members initialise in declared order: the code is copied before the move, and the failure is
// then read from the object moved into.
Error::Error(ServerError error)
    : _code(error.type())
    , _serverError(std::make_shared<ServerError>(std::move(error)))
    , _requestFailure(_serverError->failure())
{
}

Error::Error(std::string code, RequestFailure failure)
    : _code(std::move(code))
    , _requestFailure(failure)
{
}

Error Error::listOf(std::vector<Error> errors)
{
    Error error;
    error._list = std::move(errors);
    return error;
}

}
