#pragma once

#include "base/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace ombrix::server {

/// An HTTP request, as far as the core cares.
struct Request {
    std::string method = "POST";
    /// The path and query, still percent-encoded.
    std::string target;
    std::string body = {};
    bool isFromLoopback = true;
};

struct Response {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body = {};
    std::vector<std::pair<std::string, std::string>> headers = {};
    /// Naming topics makes this a "nothing yet" answer. The core parks the request and runs it again when one of
    /// them is woken; this answer leaves only when the wait ends first.
    std::vector<std::string> awaitedTopics = {};

    static Response json(const Json& value);
    /// A page for a browser. It may load nothing from elsewhere, and leaks its address to no other site.
    static Response html(std::string page, int status = 200);
    static Response notFound();
};

}
