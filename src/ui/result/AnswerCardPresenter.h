#pragma once

#include <string>

namespace ombrix {

/// What the player can do with the photo of an answer card.
class AnswerCardPresenter {
public:
    static bool isLikingImage(const std::string& imageId);
    static void likeImage(const std::string& imageId);
    static void unlikeImage(const std::string& imageId);

    // These two open a page in the device's browser.

    static void goToWikipedia(const std::string& name);
    static void goToFlickr(const std::string& ownerId);
};

}
