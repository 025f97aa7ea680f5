#pragma once

#include "kivsdk/core/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "logic/Logger.h"

namespace ombrix {

/// A record of the game's own that the back-end keeps for each user. It has the user's id.
///
/// It is saved whole, so a fetch replaces its data: a merge would drop each 0 and keep what was removed.
class CustomModel : public KivModel {
public:
    using KivModel::KivModel;

    /// The user's record as the device last knew it. Without one it logs `complaint` and starts an empty record, which
    /// stays out of the store.
    template<class Model>
    static Ref<Model> cachedOrEmpty(const std::string& userId, std::string_view complaint)
    {
        const auto model = Kiv::store().getModel<Model>(userId);
        if (!model) {
            Logger::error(complaint);
            return make<Model>(userId);
        }
        model->refresh();
        return model;
    }

    /// Reads the fields from the custom data again.
    virtual void refresh() = 0;
    virtual Json toObject() const = 0;

    /// Does nothing while a save is on its way, which is newer than any fetch.
    void applyCustomData(const Json& entry) override;

    /// Nothing waits for the answer, and it leaves the fields alone: they may have moved on. A failure is lost.
    void save(const std::string& fieldName);

private:
    int _savesUnderWay = 0;
};

}
