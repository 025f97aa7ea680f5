/*
 * Splits one button into two by the side of its origin that is touched, for the tint while pressed
 * as well as for the action on a click. The chat half hands over to the presenter directly, while
 * the share half first renders the score as a picture and passes that on.
 */
#include "ui/result/ChatShareButton.h"

#include "logic/DeviceUtil.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "ui/result/ResultPresenter.h"
#include "ui/result/ShareScoreImageView.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr auto BADGE = "chatButton.notificationBadge";
constexpr auto CHAT_TEXT = "chatTextAnimation.chatText";
constexpr auto SHARE_TEXT = "shareTextAnimation.shareText";
constexpr int IOS_GLYPH_FRAME = 1;
constexpr int ANDROID_GLYPH_FRAME = 2;

bool isOnChatHalf(const TouchEvent& touch)
{
    // A touch at exactly 0 belongs to the share half.
    return touch.localPoint().x < 0;
}

}

ChatShareButton::ChatShareButton(Ref<ResultPresenter> presenter)
    : MovieClip("result.ChatShareAnimation")
    , _presenter(std::move(presenter))
{
}

void ChatShareButton::init()
{
    clip("shareIcon")->gotoAndStop(DeviceUtil::isAndroid() ? ANDROID_GLYPH_FRAME : IOS_GLYPH_FRAME);

    const int unread = _presenter->getUnreadMessageNumber();
    // The badge shows only for a positive count, so a 0 is written but never seen.
    child(BADGE)->setVisible(unread > 0);
    child(BADGE)->textField("notificationNumber")->setText(std::to_string(unread));

    UIButtonUtils::registerSpriteWithCallbacks(retain(this), this, &ChatShareButton::press, &ChatShareButton::release);
    on(TouchEvent::CLICK, this, &ChatShareButton::choose);
}

void ChatShareButton::press(const TouchEvent& touch)
{
    UIButtonUtils::applyOverColor(textField(isOnChatHalf(touch) ? CHAT_TEXT : SHARE_TEXT), true);
}

void ChatShareButton::release()
{
    // The finger may have slid to the other half since the press, so both labels lose their tint.
    for (const auto* label : { CHAT_TEXT, SHARE_TEXT })
        UIButtonUtils::applyOutColor(textField(label), true);
}

void ChatShareButton::choose(const TouchEvent& touch)
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    if (isOnChatHalf(touch)) {
        child(BADGE)->setVisible(false);
        _presenter->goToChat();
        return;
    }
    // The players' pictures fill in only on the stage.
    const auto image = add<ShareScoreImageView>(*_presenter->getQuizViewDataModel());
    // The picture has to be taken before the image leaves the stage again.
    const auto picture = UIUtils::toSharedBitmapData(*image);
    image->removeFromParent();
    _presenter->showShareScorePopUp(picture);
}

}
