#pragma once

#include "base/Json.h"
#include "base/Owner.h"

namespace ombrix {

/// A country or region of the catalogue.
class Destination : public Owner {
public:
    /// From an entry of the destinations file.
    explicit Destination(const Json& entry);

    const std::string& id() const { return _id; }
    /// Names the flag symbol, and serves in tracking and in shared texts.
    const std::string& name() const { return _name; }
    /// The name that the player sees.
    const std::string& localName() const { return _localName; }
    /// The ids of its categories. The catalogue may lack some of them.
    const std::vector<std::string>& categories() const { return _categories; }

private:
    std::string _id;
    std::string _name;
    std::string _localName;
    std::vector<std::string> _categories;
};

}
