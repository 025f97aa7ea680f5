#pragma once

#include "base/Json.h"
#include "base/Owner.h"
#include "logic/model/IPurchasable.h"

namespace ombrix {

/// One question, and the two pools of photos about which it is asked.
class Category : public Owner, public IPurchasable {
public:
    static constexpr auto STORE_TYPE = CATEGORY_TYPE;
    static constexpr auto STORE_LOCAL = LOCAL_STORE;

    /// From an entry of the categories file.
    explicit Category(const Json& entry);

    std::string id() const override { return _id; }
    std::string name() const override { return _name; }
    std::string type() const override { return STORE_TYPE; }
    std::string store() const override { return STORE_LOCAL; }

    /// The question.
    const std::string& title() const { return _title; }
    /// The theme: a frame label of the icon symbol, and the key under which souvenirs count plays.
    const std::string& icon() const { return _icon; }

    /// The two labels: the category's own, or "no" and "yes" in the current language.
    std::vector<std::string> possibleAnswers() const;
    /// The ids of the photos whose answer is the first label.
    const std::vector<std::string>& wrongImages() const { return _wrongImages; }
    /// The ids of the photos whose answer is the second label.
    const std::vector<std::string>& rightImages() const { return _rightImages; }
    bool isValid() const { return !_wrongImages.empty() && !_rightImages.empty(); }

    /// The destination level from which it is free.
    int unlockLvl() const { return _unlockLvl; }
    /// The coins that unlock it before that.
    int cost() const override { return _cost; }
    /// How many invited friends unlock it instead; 0 when that is not offered.
    int nbFriendsFreePurchase() const { return _nbFriendsFreePurchase; }
    /// When it came out, in seconds since the epoch; 0 when unknown.
    double createdAt() const { return _createdAt; }

private:
    std::string _id;
    std::string _name;
    std::string _title;
    std::string _icon;
    std::vector<std::string> _customAnswers;
    std::vector<std::string> _wrongImages;
    std::vector<std::string> _rightImages;
    int _unlockLvl;
    int _cost;
    int _nbFriendsFreePurchase;
    double _createdAt;
};

}
