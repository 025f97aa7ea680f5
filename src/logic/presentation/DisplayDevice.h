#pragma once

#include "base/Scope.h"

namespace ombrix {

/// What the display helpers ask of the device services, which the game holds, so that they and the toolkit above them
/// need nothing else of the game. The game installs the one that asks its services.
class DisplayDevice : public Singleton<DisplayDevice> {
public:
    virtual bool isConnected() const = 0;
    /// What the ad banner covers of the stage's bottom; 0 without one.
    virtual double bannerHeight() const = 0;

    // The ways of sharing that the device offers.

    /// The social network, once the player has logged in to it.
    virtual bool hasFacebookSession() const = 0;
    virtual bool hasTwitterEnabled() const = 0;
    virtual bool hasSmsEnabled() const = 0;
    virtual bool hasInstagramEnabled() const = 0;
    virtual bool hasPinterest() const = 0;
};

}
