#pragma once

#include <stdexcept>

namespace ombrix {

/// A broken symbol file, or a symbol, child or label that code asks for and the files lack. The message names the
/// place.
class SymbolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
