#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

/// An event that the back-end has not accepted yet. Its custom data is what will be sent.
class KivTrackingEvent : public KivModel {
public:
    using KivModel::KivModel;

    static const ModelKind& modelKind()
    {
        static const auto kind = ModelKind::describe<KivTrackingEvent, KivModel>({});
        return kind;
    }

    const ModelKind& kind() const override { return modelKind(); }
};

}
