/*
 * Plays a drop-down clip for one model and draws each part from a frame script as the timeline
 * reaches it. show() sets the model and starts the opening, and hide() plays the closing part of
 * the same timeline. The flag and the icon may be drawn twice, since their data can still be
 * loading when their frame comes. The clip is reused for the next model, so each drawing step also
 * resets what the last one left.
 */
#include "ui/home/PvpDropDownMenuView.h"

#include "base/Text.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "ui/common/ElapsedTime.h"
#include "ui/common/TimeAgo.h"
#include "ui/home/PvpViewModel.h"
#include "ui/toolkit/UIButtonUtils.h"

#include <cmath>

namespace ombrix {

namespace {

constexpr int CHAT_FRAME = 4;
constexpr int TIME_FRAME = 5;
constexpr int DESTINATION_FRAME = 6;
constexpr int CATEGORY_FRAME = 9;
constexpr int CLOSING_FRAME = 23;

constexpr double EMBLEM_SCALE = 0.4;
constexpr Point ICON_POSITION { 28, 28 };
constexpr double LONG_LABEL_SHRINK = 4;
/// How far the time makes way for the line about the expiry.
constexpr double LOWERED_TIME_Y = 15;

/// Puts a flag or an icon, which may be null, in place of the holder's last one.
void fill(Sprite& holder, const Ref<MovieClip>& emblem, Point position = {})
{
    // Clearing first keeps repeated drawing from stacking emblems.
    holder.removeChildren();
    holder.setVisible(emblem != nullptr);
    if (!emblem)
        return;
    emblem->setScale(EMBLEM_SCALE);
    emblem->setPosition(position);
    holder.addChild(emblem);
}

}

void PvpDropDownMenuView::init()
{
    _clip = add<MovieClip>("home.DropDownMenuAnimation");
    _clip->stop();
    _clip->setFrameScript(CHAT_FRAME, this, &PvpDropDownMenuView::drawChatButton);
    _clip->setFrameScript(TIME_FRAME, this, &PvpDropDownMenuView::drawTimeAgo);
    _clip->setFrameScript(DESTINATION_FRAME, this, &PvpDropDownMenuView::drawDestination);
    // The expiry line moves the time's text, which an earlier frame has already filled.
    _clip->setFrameScript(CATEGORY_FRAME, this, [this] {
        drawCategory();
        drawExpiry();
    });
}

void PvpDropDownMenuView::show(Ref<PvpViewModel> model)
{
    // Stored before the clip starts, because the frame scripts read it.
    _model = std::move(model);
    startAnimation();
    Game::instance().natives().tracker->logEvent(AnalyticsConstants::OPEN_DROPDOWN);
}

void PvpDropDownMenuView::startAnimation()
{
    // Has to be true before the frames run, as placeFlag() and placeIcon() draw nothing while the
    // menu is closed.
    _isOpen = true;
    _clip->gotoAndPlay(1);
}

void PvpDropDownMenuView::hide()
{
    // A menu that is already closed does not play its closing again.
    if (std::exchange(_isOpen, false))
        _clip->gotoAndPlay(CLOSING_FRAME);
}

bool PvpDropDownMenuView::checkClickTarget(const DisplayObject& target) const
{
    // Compares identity, not names; a null result equals no target's address.
    return &target == _clip->findChild("chatButton").get();
}

void PvpDropDownMenuView::drawChatButton()
{
    const auto button = _clip->clip("chatButton");
    const int unread = _model->unreadMessages();
    button->child("notifCircle")->setVisible(unread > 0);
    button->textField("notificationNumber")->setVisible(unread > 0);
    button->textField("notificationNumber")->setText(std::to_string(unread));

    const auto label = button->textField("chatText");
    FontManager::setFormatedText(label, toUpper(TranslationManager::getText("CHAT")));
    // The reduction starts from the default size, not the current one, so opening the menu again
    // does not make a long label smaller each time.
    if (label->textWidth() > label->width())
        label->setFormat({ .size = label->defaultFormat().size - LONG_LABEL_SHRINK });
    UIButtonUtils::registerButton(button);
}

void PvpDropDownMenuView::drawTimeAgo()
{
    const auto field = _clip->textField("timestampAnimation.timestampText");
    field->setAutoSize(AutoSize::Left);
    FontManager::setFormatedText(field, timeAgoText(_model->lastQuizCreationTimestamp()));
}

void PvpDropDownMenuView::drawDestination()
{
    placeFlag();
    // The placeholder stays hidden until the destinations are loaded, and then placeFlag() reads
    // the model again.
    if (!_model->destination())
        SelectionDBProxy::instance().checkDestinationLoaded().onSuccess(this, &PvpDropDownMenuView::placeFlag);
}

void PvpDropDownMenuView::placeFlag()
{
    // The load may complete after hide(), when there is nothing left to draw.
    if (!_isOpen)
        return;
    const auto destination = _model->destination();
    fill(*_clip->child("flagPlaceholder"), destination ? UIUtils::createDestinationFlag(destination->name()) : nullptr);
    _clip->child("whiteDestinationPlaceholder")->setVisible(destination != nullptr);
}

void PvpDropDownMenuView::drawCategory()
{
    placeIcon();
    // As for the flag: an absent category hides the circle now and is looked up again after
    // loading.
    if (!_model->category())
        SelectionDBProxy::instance().checkCategoriesLoaded().onSuccess(this, &PvpDropDownMenuView::placeIcon);
}

void PvpDropDownMenuView::placeIcon()
{
    if (!_isOpen)
        return;
    const auto category = _model->category();
    fill(*_clip->child("categoryCircle"), category ? UIUtils::createCategoryIcon(category->icon()) : nullptr,
        ICON_POSITION);
    _clip->child("whiteCategoryPlaceholder")->setVisible(category != nullptr);
}

void PvpDropDownMenuView::drawExpiry()
{
    const double left = _model->secondsToExpiry();
    // Zero or less shows no expiry, and neither does a full day or more.
    const bool expiresSoon = left > 0 && left < SECONDS_PER_DAY;
    if (expiresSoon) {
        const bool isLastHour = left < SECONDS_PER_HOUR;
        TranslationManager::setText(_clip->textField("expireAnimation.expiresText"),
            isLastHour ? "PVP_EXPIRES_HOUR_LABEL" : "PVP_EXPIRES_HOURS_LABEL",
            { { "nb", isLastHour ? 1 : std::lround(left / SECONDS_PER_HOUR) } });
    }
    _clip->child("expireAnimation")->setVisible(expiresSoon);

    // Zero undoes the shift that an earlier, expiring model may have left, and the clock moves
    // along with its text.
    const double timeY = expiresSoon ? LOWERED_TIME_Y : 0;
    _clip->textField("timestampAnimation.timestampText")->setY(timeY);
    _clip->child("clockAnimation")->childAt(0)->setY(timeY);
}

}
