#pragma once

#include "base/Error.h"

namespace ombrix {

/// The value of a success that has nothing to tell.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// The part of an Either that does not depend on what it carries. Copies share one immutable result.
class Outcome {
public:
    Outcome(const Outcome& other);
    Outcome& operator=(const Outcome& other);
    ~Outcome();

    bool isRight() const;
    bool isLeft() const { return !isRight(); }

    /// Nothing for a success.
    const Error& getLeft() const;

    /// A failure, which serves as an Either of any type.
    explicit Outcome(const Error& error);

protected:
    Outcome(const void* value, void (*destroy)(const void*));

    const void* value() const;

private:
    struct Result;

    Ref<const Result> _result;
};

/// A success value (right) or an error (left).
template<class T>
class Either : public Outcome {
public:
    using Value = T;

    static Either Right(T value = {}) { return Either(new T(std::move(value))); }
    static Either Left(const Error& error = {}) { return Either(Outcome(error)); }

    /// An empty value for an error.
    const T& getRight() const
    {
        static const T EMPTY = T();
        return isRight() ? *static_cast<const T*>(value()) : EMPTY;
    }

    /// Only for an outcome that is a failure or carries a T.
    explicit Either(const Outcome& outcome)
        : Outcome(outcome)
    {
    }

private:
    explicit Either(const T* value)
        : Outcome(value, [](const void* held) { delete static_cast<const T*>(held); })
    {
    }
};

}
