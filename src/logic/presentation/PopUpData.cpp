/*
 * Builds the data behind purchase and share pop-ups, and words the purchase message.
 */
#include "logic/presentation/PopUpData.h"

#include "base/Text.h"
#include "logic/model/IPurchasable.h"

namespace ombrix {

// Name and cost are read once, so the message keeps them even if the item changes later.
CustomTextData::CustomTextData(const IPurchasable& item)
    : _itemName(item.name())
    , _cost(item.cost())
{
}

std::string CustomTextData::formatText(std::string text) const
{
    // With "Hat" at 50, "Buy {item} for {price}?" becomes "Buy Hat for 50?".
    return replaceFirst(replaceFirst(text, "{item}", _itemName), "{price}", std::to_string(_cost));
}

SharedImageData::SharedImageData(
    Ref<BitmapData> picture, std::string tagText, std::string tags, std::string bitmapUrl, std::string ref)
    : _picture(std::move(picture))
    , _tagText(std::move(tagText))
    , _tags(std::move(tags))
    , _bitmapUrl(std::move(bitmapUrl))
    , _ref(std::move(ref))
{
}

}
