/*
 * Builds the ready-made answers: JSON, pages for a browser and a plain 404. JSON keeps the default
 * status of 200 even when it carries an error, so clients must look for the code in the body.
 */
#include "server/core/Http.h"

namespace ombrix::server {

Response Response::json(const Json& value)
{
    return { .contentType = "application/json; charset=utf-8", .body = toJsonText(value) };
}

Response Response::html(std::string page, int status)
{
    return {
        .status = status,
        .contentType = "text/html; charset=utf-8",
        .body = std::move(page),
        .headers = {
            { "Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'" },
            { "Referrer-Policy", "no-referrer" },
            { "Cache-Control", "no-store" },
        },
    };
}

Response Response::notFound()
{
    return { .status = 404, .body = "Not found\n" };
}

}
