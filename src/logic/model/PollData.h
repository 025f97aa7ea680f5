#pragma once

#include "base/Json.h"

#include <string>
#include <vector>

namespace ombrix {

/// A poll card of the companion messaging app, to which a chat message may point.
class PollData {
public:
    explicit PollData(const Json& record = {});

    const std::string& question() const { return _question; }
    const std::string& firstAnswer() const { return _firstAnswer; }
    const std::string& secondAnswer() const { return _secondAnswer; }
    /// A flagged card shows as unavailable.
    bool isFlagged() const { return _isFlagged; }

    /// Empty without such a picture, and for media that have none.
    std::string firstImageUrl() const { return _imageUrls.empty() ? "" : _imageUrls.front(); }
    std::string secondImageUrl() const { return hasTwoImages() ? _imageUrls.back() : ""; }
    bool hasTwoImages() const { return _imageUrls.size() == 2; }

private:
    std::string _question;
    std::string _firstAnswer;
    std::string _secondAnswer;
    bool _isFlagged;
    std::vector<std::string> _imageUrls;
};

}
