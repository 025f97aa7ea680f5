/*
 * Takes in fetched data only while no save is under way.
 */
#include "logic/model/CustomModel.h"

#include "kivsdk/core/KivModel.h"

namespace ombrix {

void CustomModel::applyCustomData(const Json& entry)
{
    if (_savesUnderWay == 0 && applyMember(entry, "data", &KivModel::_data))
        refresh();
}

void CustomModel::save(const std::string& fieldName)
{
    const auto self = retain(this);
    // Taken once, so what is sent and what is later kept on the device agree even if the fields
    // change meanwhile.
    const Json data = toObject();
    const auto keepOnDevice = [self, data](const Json&) {
        self->changeProperty(&KivModel::_data, data);
        Kiv::store().updateModel(self, true);
    };
    ++_savesUnderWay;
    Kiv::store().setCustomModel(self, data, fieldName, keepOnDevice).onResult(this, [this] { --_savesUnderWay; });
}

}
