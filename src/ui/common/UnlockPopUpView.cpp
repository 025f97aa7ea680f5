/*
 * Runs a timeline whose frame scripts drive the pop-up: the category appears, then the buttons,
 * then the veil fades and the future settles. Being added to the stage lays it out and creates the
 * veil, so that must come before playAnimation(). With the play-after type the timeline halts at
 * WAITING_FRAME until a button sets it going again; otherwise it runs straight to the end.
 */
#include "ui/common/UnlockPopUpView.h"

#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/ShopController.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr int CATEGORY_FRAME = 10;
constexpr int BUTTONS_FRAME = 49;
constexpr int WAITING_FRAME = 66;
constexpr int FADE_OUT_FRAME = 84;
constexpr int LAST_FRAME = 95;

constexpr double VEIL_ALPHA = 0.8;
constexpr double FADE_IN_STEP = 0.16;
constexpr double FADE_OUT_STEP = 0.2;
constexpr double ICON_SCALE = 2.3;

// In the symbol's units, from its origin: the ribbon's top, the name's foot, and the buttons' clip, whose two buttons
// span BUTTONS_TOP to BUTTONS_BOTTOM inside it.
constexpr double RIBBON_TOP = -338;
constexpr double NAME_BOTTOM = 182;
constexpr double BUTTONS_TOP = 256;
constexpr double BUTTONS_BOTTOM = 460;
constexpr double GAP_ABOVE_BUTTONS = 40;
constexpr double MARGIN_BELOW_BUTTONS = 20;
// 182 + 40 + (460 - 256) + 20 = 446. The buttons count with their own height of 204, because
// showButtons() moves their clip to suit.
constexpr double LOWEST_EXTENT = NAME_BOTTOM + GAP_ABOVE_BUTTONS + BUTTONS_BOTTOM - BUTTONS_TOP + MARGIN_BELOW_BUTTONS;

/// The foot of the souvenir toast, in its units, which it scales as this does: the ribbon stays below it.
constexpr double TOAST_BOTTOM = 144;

}

UnlockPopUpView::UnlockPopUpView(std::string_view unlockType)
    : MovieClip("popups.CategoryUnlockAnimation")
    , _canPlayAfter(unlockType == PLAY_AFTER_UNLOCK_TYPE)
{
    stop();
    clip("buttons")->stop();
    clip("buttons")->setTouchable(false);
    setTouchEnabled(_canPlayAfter);
    once(Event::ADDED_TO_STAGE, this, &UnlockPopUpView::place);
    on(TouchEvent::DOWN, this, [](TouchEvent& touch) { touch.stopPropagation(); });

    setFrameScript(CATEGORY_FRAME, this, &UnlockPopUpView::showCategory);
    setFrameScript(BUTTONS_FRAME, this, &UnlockPopUpView::showButtons);
    // Without this script the timeline passes the waiting frame and ends by itself.
    if (_canPlayAfter)
        setFrameScript(WAITING_FRAME, this, &MovieClip::stop);
    setFrameScript(FADE_OUT_FRAME, this, [this] { on(Event::FRAME, this, &UnlockPopUpView::fadeVeilOut); });
    setFrameScript(LAST_FRAME, this, &UnlockPopUpView::finish);
}

Future<Unit> UnlockPopUpView::playAnimation()
{
    gotoAndPlay(1);
    clip("buttons")->gotoAndPlay(1);
    on(Event::FRAME, this, &UnlockPopUpView::fadeVeilIn);
    return _future;
}

void UnlockPopUpView::place()
{
    // Between the toast and the banner, which takes the touches over it, and smaller where the two leave too little.
    const double width = UIUtils::currentWidth();
    const double height = UIUtils::currentHeight();
    const double roomTop = TOAST_BOTTOM * UIUtils::widthScale();
    _roomBottom = UIUtils::roomBottom();
    // The content spans 338 + 446 = 784 units. With a width scale of 1 and room from 144 to 850,
    // the scale is 706 / 784, about 0.9.
    const double scale = std::min(UIUtils::widthScale(), (_roomBottom - roomTop) / (LOWEST_EXTENT - RIBBON_TOP));
    // Centred on the screen unless that would push the foot out of the room, and never so high
    // that the ribbon leaves it. The scale above ensures that the two limits do not cross.
    const double y = std::max(roomTop - RIBBON_TOP * scale, std::min(height / 2, _roomBottom - LOWEST_EXTENT * scale));
    setScale(scale);
    setPosition(width / 2, y);

    // The veil is a child, so the screen's rectangle is converted to the symbol's units: at a
    // width of 640 and a scale of 0.8 it runs from -400 and is 800 wide. This needs the final
    // scale and position.
    _veil = make<Shape>(Rect { -width / 2 / scale, -y / scale, width / scale, height / scale });
    _veil->setAlpha(0);
    addChildAt(_veil, 0);

    if (const auto& category = ShopController::instance().getUnlockedCategory())
        _category = make<CategoryViewModel>(category, "");
}

void UnlockPopUpView::showCategory()
{
    SoundManager::instance().play(SoundBundler::SoundWinner);
    TranslationManager::setText(textField("categoryUnlockedAnimation.categoryUnlocked"), "CATEGORY_UNLOCKED_LABEL");
    // With no unlocked category, just the sound and the title are presented.
    if (!_category)
        return;

    child("categoryIcon")->addChild(UIUtils::createCategoryIcon(_category->icon()))->setScale(ICON_SCALE);
    const auto name = textField("categoryName.categoryName");
    FontManager::setFormatedText(name, _category->name());
    UIUtils::completlyShrinkTextUntilItFits(name);
}

void UnlockPopUpView::showButtons()
{
    const auto buttons = clip("buttons");
    if (!_canPlayAfter) {
        buttons->stop();
        return;
    }

    // The buttons' clip has a timeline of its own, started together with this one, so it needs its
    // own stop.
    buttons->setFrameScript(WAITING_FRAME, buttons.get(), &MovieClip::stop);
    // Puts the buttons' foot 20 units above the foot of the room. With the room's foot at 1000, y
    // at 554 and a scale of 1 this gives 446 - 20 - 460 = -34, so the buttons begin at 222, which
    // is 40 below the name.
    buttons->setY((_roomBottom - y()) / scaleY() - MARGIN_BELOW_BUTTONS - BUTTONS_BOTTOM);
    buttons->setTouchable(true);
    wireButton("playButton", "continueSmall", "PLAY_NOW_LABEL", false);
    wireButton("dismissButton", "detailedResultsSmall", "DISMISS_LABEL", true);
}

void UnlockPopUpView::wireButton(
    const std::string& name, const std::string& label, std::string_view textId, bool dismisses)
{
    const auto button = clip("buttons")->clip(name);
    TranslationManager::setText(button->textField(label), textId);
    UIButtonUtils::registerButton(button);
    button->on(TouchEvent::CLICK, this, [this, dismisses] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        // Once set it stays set, whichever button is tapped afterwards.
        _isDismissed = _isDismissed || dismisses;
        play();
    });
}

void UnlockPopUpView::fadeVeilIn()
{
    // Takes about five frames from 0. The min() makes the last step end on VEIL_ALPHA itself
    // despite rounding, which the equality test below relies on to remove the listener.
    _veil->setAlpha(std::min(VEIL_ALPHA, _veil->alpha() + FADE_IN_STEP));
    if (_veil->alpha() == VEIL_ALPHA)
        off(Event::FRAME, this, &UnlockPopUpView::fadeVeilIn);
}

void UnlockPopUpView::fadeVeilOut()
{
    _veil->setAlpha(std::max(0.0, _veil->alpha() - FADE_OUT_STEP));
    if (_veil->alpha() == 0)
        off(Event::FRAME, this, &UnlockPopUpView::fadeVeilOut);
}

void UnlockPopUpView::finish()
{
    // The outcome is reported here and not at the tap, so whoever waits for it continues after the
    // fade-out.
    stop();
    if (_isDismissed)
        _future.fail(PopUpErrorConstants::UNLOCK_POPUP_CANCELLED);
    else
        _future.complete();
}

}
