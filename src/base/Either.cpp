/*
 * Holds a success value or an error in one shared, immutable result; the value's type is erased,
 * so the destroy function given with it frees it when the last copy goes.
 */
#include "base/Either.h"

namespace ombrix {

struct Outcome::Result {
    std::unique_ptr<const void, void (*)(const void*)> value { nullptr, nullptr };
    Error error;
};

Outcome::Outcome(const Error& error)
    : _result(std::make_shared<Result>(Result { .error = error }))
{
}

Outcome::Outcome(const void* value, void (*destroy)(const void*))
    : _result(std::make_shared<Result>(Result { .value = { value, destroy } }))
{
}

Outcome::Outcome(const Outcome&) = default;
Outcome& Outcome::operator=(const Outcome&) = default;
Outcome::~Outcome() = default;

bool Outcome::isRight() const
{
    // A null value is what marks a failure, so even an empty Error counts as one.
    return value() != nullptr;
}

const Error& Outcome::getLeft() const
{
    return _result->error;
}

const void* Outcome::value() const
{
    return _result->value.get();
}

}
