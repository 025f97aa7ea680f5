#pragma once

#include "logic/model/PhotoDefinition.h"

namespace ombrix {

/// How the photos of a new quiz, and one picture of each, are chosen.
class IAlgoInfo {
public:
    using PhotoIds = std::vector<std::string>;
    using Pictures = std::vector<PhotoDefinition::File>;

    virtual ~IAlgoInfo() = default;

    /// These two narrow down what may be picked.
    virtual PhotoIds filterPool(const PhotoIds& pool, const ImageDB& images) const = 0;
    virtual Pictures filterPictures(const Pictures& pictures) const = 0;

    /// These two give an index below `count`.
    virtual std::size_t pickPhoto(std::size_t count) = 0;
    virtual std::size_t pickPicture(std::size_t count) = 0;

    virtual void markAsSeen(const PhotoDefinition::File& picture) = 0;
    virtual void saveSeenPictures(const std::string& categoryId) = 0;
};

/// Gives everything the same chance, and remembers nothing.
class AlgoRandomVersion final : public IAlgoInfo {
public:
    PhotoIds filterPool(const PhotoIds& pool, const ImageDB&) const override { return pool; }
    Pictures filterPictures(const Pictures& pictures) const override { return pictures; }
    std::size_t pickPhoto(std::size_t count) override;
    std::size_t pickPicture(std::size_t count) override;
    void markAsSeen(const PhotoDefinition::File&) override { }
    void saveSeenPictures(const std::string&) override { }
};

}
