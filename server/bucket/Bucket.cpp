/*
 * Serves baked files over HTTP from a few folders of the bucket, and one product page under
 * several routes. Each request goes through serve, which picks the content type by extension, and
 * read, which resolves the path and keeps it inside the bucket.
 */
#include "server/bucket/Bucket.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace ombrix::server {

namespace {

constexpr std::string_view ORIGIN_MARK = "{bucket}";

struct FileKind {
    std::string_view extension;
    std::string_view contentType;
    bool isText;
};

constexpr std::array FILE_KINDS = {
    FileKind { ".json", "application/json; charset=utf-8", true },
    FileKind { ".html", "text/html; charset=utf-8", true },
    FileKind { ".jpeg", "image/jpeg", false },
    FileKind { ".png", "image/png", false },
};

/// The one page behind the game's links to the stores, to the web play, to support and to its social pages.
constexpr auto PRODUCT_PAGE = "static/website/ombrix.html";
constexpr std::array PRODUCT_PAGE_ROUTES = { "/play", "/support", "/store/{path...}", "/social/{path...}" };

}

Bucket::Bucket(Core& core)
    : _core(core)
{
    for (const std::string folder : { "quizData", "quizImages", "static" }) {
        // The folder is captured by value because the loop variable is gone by the time a request
        // arrives.
        core.router().get("/" + folder + "/{path...}",
            [this, folder](const Call& call) { return serve(folder + "/" + call.pathText("path")); });
    }
    for (const auto* route : PRODUCT_PAGE_ROUTES)
        core.router().get(route, [this](const Call&) { return serve(PRODUCT_PAGE); });
}

std::optional<std::string> Bucket::read(const std::filesystem::path& path) const
{
    std::error_code error;
    const auto root = std::filesystem::canonical(_core.options().bucketDirectory, error);
    if (error)
        return std::nullopt;
    const auto file = std::filesystem::canonical(root / path, error);
    // canonical has resolved links and "..", so the file lies inside if the whole root is a prefix
    // of it. Comparing path components, not characters, keeps /data/bucket2 out of /data/bucket.
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !std::filesystem::is_regular_file(file, error))
        return std::nullopt;

    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

Response Bucket::serve(const std::filesystem::path& path) const
{
    const auto kind = std::ranges::find(FILE_KINDS, path.extension().string(), &FileKind::extension);
    // An extension missing from the table, or written in capitals, gives "not found" without a
    // look at the disk. It also means that kind is valid below whenever there are bytes.
    auto bytes = kind != FILE_KINDS.end() ? read(path) : std::nullopt;
    if (!bytes)
        return Response::notFound();
    return {
        .contentType = std::string(kind->contentType),
        .body = kind->isText ? replaceAll(*bytes, ORIGIN_MARK, _core.options().origin()) : *std::move(bytes),
    };
}

}
