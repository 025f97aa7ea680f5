/*
 * Reads a categories entry once, at construction, and works out the answer labels on demand.
 */
#include "logic/model/Category.h"

#include "base/Text.h"
#include "logic/presentation/TranslationManager.h"

namespace ombrix {

// Some keys differ from their fields: "availableOn" fills _createdAt, for example.
Category::Category(const Json& entry)
    : _id(textAt(entry, "id"))
    , _name(trim(textAt(entry, "name")))
    , _title(textAt(entry, "title"))
    , _icon(textAt(entry, "icon"))
    , _customAnswers(toTexts(member(entry, "customAnswers")))
    , _wrongImages(toTexts(member(entry, "wrongImages")))
    , _rightImages(toTexts(member(entry, "rightImages")))
    , _unlockLvl(intAt(entry, "unlockLvl"))
    , _cost(intAt(entry, "unlockCost"))
    , _nbFriendsFreePurchase(intAt(entry, "unlockWithFriendsCost"))
    , _createdAt(numberAt(entry, "availableOn"))
{
}

std::vector<std::string> Category::possibleAnswers() const
{
    // A single custom label is not enough and gives way to the default pair. There "no" comes
    // first, to match wrongImages().
    if (_customAnswers.size() >= 2)
        return _customAnswers;
    return { toUpper(TranslationManager::getText("NO_LABEL")), toUpper(TranslationManager::getText("YES_LABEL")) };
}

}
