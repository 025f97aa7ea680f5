/*
 * Stores a PNG's bytes unchanged under a free number in the album, for the app's query and for
 * ShareExtension alike.
 */
#include "phone/extensions/PhotoAlbumExtension.h"

#include "platform/Device.h"
#include "platform/Files.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

std::filesystem::path firstFreeFile()
{
    // The search starts at 1 each time, so gaps are filled: with photo-0001 and photo-0003 there,
    // the next is photo-0002.
    for (int number = 1;; ++number) {
        auto file = Device::instance().profileDirectory() / "album" / fmt::format("photo-{:04}.png", number);
        if (!files::exists(file))
            return file;
    }
}

}

bool PhotoAlbumExtension::addPicture(const Json& picture)
{
    if (!picture.is_binary())
        return false;
    const auto& png = picture.get_binary();
    return files::write(firstFreeFile(), std::string(png.begin(), png.end()));
}

PhotoAlbumExtension::PhotoAlbumExtension()
{
    defineQuery(this, extension::photoAlbum::ADD_PICTURE,
        [](const Json& arguments) { return addPicture(element(arguments, 0)); });
}

}
