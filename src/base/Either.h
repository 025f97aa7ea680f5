#pragma once

#include "base/Error.h"

namespace ombrix {

/// The value of a success that has nothing to tell.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// A success value (right) or an error (left).
template<class T>
class Either {
public:
    using Value = T;

    static Either Right(T value = {}) { return Either(true, std::move(value), {}); }
    static Either Left(Error error = {}) { return Either(false, {}, std::move(error)); }

    bool isRight() const { return _isRight; }
    bool isLeft() const { return !_isRight; }

    /// An empty value for an error.
    const T& getRight() const { return _value; }

    /// Nothing for a success.
    const Error& getLeft() const { return _error; }

private:
    Either(bool isRight, T value, Error error)
        : _isRight(isRight)
        , _value(std::move(value))
        , _error(std::move(error))
    {
    }

    bool _isRight;
    T _value;
    Error _error;
};

}
