/*
 * Fills a destination's card once: name, panel, flag, badge and press feedback. The base init()
 * runs first, before the lookups of the symbol's parts, and the bitmap cache is asked for last,
 * when the card is complete.
 */
#include "ui/shop/ShopDestinationViewItem.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "ui/common/ShopDestinationViewModel.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr Point FLAG_PLACE { 101, 69 };
constexpr double FLAG_SCALE = 46.0 / 70;
constexpr double PRESSED_ALPHA = 0.8;
/// Within the card.
constexpr double NAME_ROOM = 176;

}

ShopDestinationViewItem::ShopDestinationViewItem(Ref<ShopDestinationViewModel> model, std::size_t position)
    : MovieClip("shop.DestinationItem")
    , _model(std::move(model))
    , _position(position)
{
}

void ShopDestinationViewItem::init()
{
    MovieClip::init();
    setName(_model->iconName());

    const auto name = textField("countryName");
    name->setAutoSize(AutoSize::Center);
    FontManager::setFormatedText(name, _model->name());
    // Shrinks in proportion to the excess: size 30 at a width of 220 becomes 30 × 176 / 220 = 24.
    if (name->width() > NAME_ROOM)
        name->restyle({ .size = name->defaultFormat().size * NAME_ROOM / name->width() });

    const auto panel = clip("background.panel");
    // Panels repeat along the grid: with 4 frames, position 5 gives 1 + 5 % 4 = frame 2. The panel
    // needs at least one frame, or the remainder has no divisor.
    panel->gotoAndStop(1 + static_cast<int>(_position % static_cast<std::size_t>(panel->totalFrames())));

    const auto flag = UIUtils::createDestinationFlag(_model->iconName());
    flag->setPosition(FLAG_PLACE);
    flag->setScale(FLAG_SCALE);
    addChildAt(flag, 1);

    const int badge = _model->badgeNumber();
    child("badge")->setVisible(badge > 0);
    textField("badge.notificationNumber")->setText(std::to_string(badge));

    UIButtonUtils::registerSpriteWithCallbacks(
        retain<Sprite>(this), this, [this] { setAlpha(PRESSED_ALPHA); }, [this] { setAlpha(1); });
    setCacheAsBitmap(true);
}

}
