#pragma once

#include "base/Json.h"

#include <map>

namespace ombrix {

/// A subject of the catalogue, with its pictures.
struct PhotoDefinition {
    struct File {
        std::string src;
        /// The photographer's name, and account on the photo-sharing site.
        std::string ownerName;
        std::string ownerId;
    };

    static PhotoDefinition fromData(const Json& entry);

    std::string id;
    /// Also the name of its encyclopedia article.
    std::string name;
    std::string desc;
    /// A quiz shows one of them.
    std::vector<File> files;
};

/// The definitions by photo id.
using ImageDB = std::map<std::string, PhotoDefinition>;

}
