#pragma once

#include "kivsdk/core/KivModelBase.h"

#include <limits>

namespace ombrix {

/// An e-mail address or a phone number that waits to be verified. Its id is the address or the number.
class KivReminder : public KivModel {
public:
    static constexpr auto TYPE_EMAIL = "email";
    static constexpr auto TYPE_PHONE = "phoneNumber";

    using KivModel::KivModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    const std::string& type() const { return _type; }
    const std::string& content() const { return _content; }
    double deadline() const { return _deadline; }

    /// Why the back-end could not ask for the verification, if it could not.
    const std::string& error() const { return _error; }

    // Library-internal.

    std::string _type;
    std::string _content;
    double _deadline = std::numeric_limits<double>::infinity();
    std::string _error;
};

}
