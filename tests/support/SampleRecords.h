/*
 * Describes a record to the library by pairing each field's name with a pointer to its member,
 * among them lists and references to its own type.
 */
#pragma once

#include "kivsdk/core/KivModelBase.h"
#include "kivsdk/core/ModelKind.h"

namespace ombrix {

/// A kind of record that the library does not know, with a field of every type.
struct Suitcase : KivModel {
    using KivModel::KivModel;

    static const ModelKind& modelKind()
    {
        // Built on the first call and shared by every Suitcase from then on.
        static const auto kind = ModelKind::describe<Suitcase, KivModel>({
            { "label", &Suitcase::label },
            { "weight", &Suitcase::weight },
            { "stickers", &Suitcase::stickers },
            { "isLocked", &Suitcase::isLocked },
            { "code", &Suitcase::code, ModelField::SECRET },
            { "places", &Suitcase::places },
            { "twin", &Suitcase::twin },
            { "contents", &Suitcase::contents },
        });
        return kind;
    }

    const ModelKind& kind() const override { return modelKind(); }

    std::string label;
    double weight = 0;
    int stickers = 0;
    bool isLocked = false;
    std::string code;
    std::vector<std::string> places;
    // A Ref, because a record cannot hold its own type by value; empty until set.
    Ref<Suitcase> twin;
    std::vector<Ref<Suitcase>> contents;
};

}
