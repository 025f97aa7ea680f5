#pragma once

#include "kivsdk/core/KivModel.h"

namespace ombrix {

/// A record of the game's own that the back-end keeps for each user. It has the user's id.
///
/// It is saved whole, so a fetch replaces its data: a merge would drop each 0 and keep what was removed.
class CustomModel : public KivModel {
public:
    using KivModel::KivModel;

    /// Reads the fields from the custom data again.
    virtual void refresh() = 0;
    virtual Json toObject() const = 0;

    void applyCustomData(const Json& entry) override;

    /// Nothing waits for the answer, and it leaves the fields alone: they may have moved on. A failure is lost.
    void save(const std::string& fieldName);
};

}
