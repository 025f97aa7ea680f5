#pragma once

#include "base/Future.h"

namespace ombrix {

/// Posts to a path of the library's back-end that names a record: `callOnRecord("/user/", id, "/get")`.
///
/// A stranger can choose an id, so it always makes exactly one segment of the path. One that cannot fails with
/// "INVALID_INPUT", and nothing is sent.
Future<Json> callOnRecord(
    std::string_view prefix, std::string_view id, std::string_view suffix, Json data = {}, double timeout = 0);

}
