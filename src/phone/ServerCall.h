#pragma once

#include "base/Future.h"
#include "base/Url.h"

namespace ombrix {

/// A request of the phone's own to the local server, whose answer is a JSON object. It fails when no such answer
/// arrives.
Future<Json> callServer(const std::string& url, const std::string& method, FormFields fields = {});

}
