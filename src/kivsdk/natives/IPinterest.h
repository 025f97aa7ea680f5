/*
 * Abstract access to pinning an image with its link and description, and to whether that is
 * supported.
 */
#pragma once

#include <string>

namespace ombrix {

/// The image-pinning network.
class IPinterest {
public:
    virtual ~IPinterest() = default;

    virtual bool isSupported() const = 0;
    virtual void pinImage(const std::string& imageUrl, const std::string& linkUrl, const std::string& description) = 0;
};

}
