#pragma once

#include "base/Json.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::catalogue {

/// A mistake of the catalogue's author. Each line of the message names a file and an entry.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where an entry was written, as `file:line: kind "id"`.
struct Place {
    std::string text;

    std::string saying(std::string_view complaint) const { return text + ": " + std::string(complaint); }
};

enum class Medium { Photo, Jigsaw, Drawing, Flag };

/// How a photo meets the edges of its image.
enum class Mount {
    Full, ///< Cropped around its focus.
    Postcard, ///< Whole, on a blur of itself: for small or very narrow photos.
    Frame, ///< Whole, on a gallery wall.
};

/// One image of a picture's subject.
struct Shot {
    Medium medium = Medium::Photo;
    std::string source; ///< "archive/name" for photos and jigsaws, else the name of the art.
    std::string credit; ///< Author and licence.
    std::string fileName; ///< In the bucket's image folder.
    Mount mount = Mount::Full;
    double focusX = 0.5;
    double focusY = 0.5;
};

/// Something that a quiz can ask about.
struct Picture {
    Place place;
    std::string id;
    std::string article; ///< The title of its encyclopedia article.
    std::string caption; ///< Written under a drawing.
    std::string fact;
    std::vector<Shot> shots; ///< At least one.

    bool isPhotograph() const
    {
        return shots.front().medium == Medium::Photo || shots.front().medium == Medium::Jigsaw;
    }
};

/// The pictures that share an answer.
struct Pool {
    std::string label; ///< Empty for the game's own "yes" or "no".
    std::vector<std::string> pictures;
};

struct Category {
    Place place;
    int id = 0;
    std::string name;
    std::string icon;
    std::string question;
    int level = 1;
    int coins = 0;
    int friends = 0;
    Pool yes;
    Pool no;

    std::vector<std::string> pictures() const
    {
        auto both = yes.pictures;
        both.insert(both.end(), no.pictures.begin(), no.pictures.end());
        return both;
    }
};

struct Destination {
    Place place;
    std::string id;
    std::string name;
    std::string shownName;
    std::vector<Category> categories;
};

/// Everything that the quiz author wrote; assets/catalogue/README.md describes the files.
struct Catalogue {
    Place place;
    std::vector<Destination> destinations;
    std::map<std::string, Picture> pictures;
    Place schedulePlace;
    Json schedule; ///< Of the pages shown between turns, as the game reads it.
};

/// A picture for players who have none of their own.
struct Avatar {
    Place place;
    std::string id;
    std::string art;
};

}
