#pragma once

#include "Catalogue.h"
#include "PhotoArchives.h"
#include "bake/ArtPackages.h"

#include <QFont>
#include <QImage>

#include <mutex>

namespace ombrix::catalogue {

/// Paints the bucket's images. Throws CatalogueError for a source that the packages lack. Safe to use from many
/// threads.
///
/// The quiz screen covers a tall area on phones and a wide one on tablets, so every quiz image is about square and
/// keeps what matters in its middle three quarters.
class Studio {
public:
    Studio(const std::filesystem::path& photoArchives, const std::filesystem::path& nodeModules);

    QImage paint(const Picture& picture, const Shot& shot);
    QImage paint(const Avatar& avatar, std::size_t position);

    static QFont lettering(int pixelSize);

private:
    QByteArray art(const std::string& name, const Place& place);

    PhotoArchives _photos;
    std::mutex _artInUse;
    ArtPackages _art;
};

}
