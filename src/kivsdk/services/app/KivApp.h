#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

/// One app of the family. Its id is the server app id.
class KivApp : public KivModel {
public:
    static constexpr auto MERROWIN = "Merrowin";
    static constexpr auto GLIMMERAX = "Glimmerax";
    static constexpr auto PARLENDO = "Brontal";
    static constexpr auto KESTROVA = "Ombrix";
    static constexpr auto FORTELLE = "Fortelle";

    using KivModel::KivModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    const std::string& displayName() const { return _displayName; }
    const std::string& iconURL() const { return _iconURL; }
    const std::string& installURL() const { return _installURL; }
    unsigned numPendingEvents() const { return _numEvents; }
    bool availableToUser() const { return _availableToUser; }
    bool availableToDevice() const { return _availableToUser && !_openURLs.empty(); }

    /// Of the app's own back-end.
    const std::string& host() const { return _host; }

    const std::vector<std::string>& openURLs() const { return _openURLs; }

    /// The first of those that this device can open; empty when there is none.
    std::string openURL() const;

    // Library-internal.

    const std::string& authToken() const { return _authToken; }

    std::string _displayName;
    std::string _iconURL;
    std::string _installURL;
    unsigned _numEvents = 0;
    bool _availableToUser = false;
    std::string _host;
    std::string _authToken;
    std::vector<std::string> _openURLs;
};

}
