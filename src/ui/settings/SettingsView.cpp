/*
 * Builds the headers and press feedback that the settings pages share, and guards their two ways
 * back. A header tap passes through onHeaderTapped() and the back key through back(); both end in
 * the page's own leave(), and both do nothing while the presenter reports a slide.
 */
#include "ui/settings/SettingsView.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "ui/settings/SettingsPresenter.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr int NORMAL_FRAME = 1;
constexpr int PRESSED_FRAME = 2;

}

SettingsView::SettingsView(SettingsPresenter& presenter)
    : _presenter(presenter)
{
    // A press in mid-slide is refused, and the key stays armed for the next one.
    _removeBackCallbackWhenCalled = false;
    _backCallback = [this] { back(); };
}

Ref<MovieClip> SettingsView::makeHeader(std::string_view symbol)
{
    const auto header = make<MovieClip>(symbol);
    header->setScale(_currentScale);
    // With its children out of touch, the header itself is what a finger hits, title included.
    header->setTouchChildren(false);
    header->on(TouchEvent::CLICK, this, &SettingsView::onHeaderTapped);
    return header;
}

Ref<MovieClip> SettingsView::makeDefaultHeader(std::string_view titleId, bool isCentred)
{
    const auto header = makeHeader("settings.DefaultSettingsHeader");
    const auto title = header->textField("headerTitle");
    if (isCentred)
        title->setAutoSize(AutoSize::Center);
    TranslationManager::setText(title, titleId);
    return header;
}

void SettingsView::playClick()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
}

void SettingsView::registerPressed(const Ref<Sprite>& row, const Ref<MovieClip>& pressed)
{
    // The clip is put at rest before a finger can arrive; both callbacks hold their own reference
    // to it.
    pressed->gotoAndStop(NORMAL_FRAME);
    UIButtonUtils::registerSpriteWithCallbacks(
        row, this, [pressed] { pressed->gotoAndStop(PRESSED_FRAME); },
        [pressed] { pressed->gotoAndStop(NORMAL_FRAME); });
}

void SettingsView::onHeaderTapped(const TouchEvent& touch)
{
    // The point is tested before the click plays, so a tap outside the zone stays silent.
    if (_presenter.isSliding() || !isOnBackZone(touch.localPoint()))
        return;
    playClick();
    leave();
}

void SettingsView::back()
{
    if (!_presenter.isSliding())
        leave();
}

}
