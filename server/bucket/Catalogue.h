#pragma once

#include "server/bucket/Bucket.h"

#include <map>
#include <set>

namespace ombrix::server {

/// What the game back-end needs to know of the quiz catalogue, read from the bucket at start.
struct Catalogue {
    struct Category {
        std::string destinationId;
        int cost;
        /// How many friends must be invited to get it without coins; 0 when it cannot be had that way.
        int friendsCost;
    };

    explicit Catalogue(const Bucket& bucket);

    std::set<std::string, std::less<>> destinationIds;
    std::map<std::string, Category, std::less<>> categories;
};

}
