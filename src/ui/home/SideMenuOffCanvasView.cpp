#include "ui/home/SideMenuOffCanvasView.h"

#include "logic/controller/WeeklyResultController.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "ui/common/ElapsedTime.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/ScrollController.h"
#include "ui/toolkit/UIButtonUtils.h"

#include <cmath>

namespace ombrix {

namespace {

constexpr int SLIDE_FRAMES = 8;
constexpr Point PICTURE_POSITION { -287.8, -30.8 };
constexpr double PICTURE_RADIUS = 32;

constexpr std::pair<const char*, void (SideMenuPresenter::*)() const> ENTRIES[] = {
    { "homeButton", &SideMenuPresenter::goToHome },
    { "profileButton", &SideMenuPresenter::goToProfile },
    { "settingsButton", &SideMenuPresenter::goToSettings },
    { "howToPlayButton", &SideMenuPresenter::goToHowToPlay },
    { "weeklyTimer", &SideMenuPresenter::goToWeeklyResult },
};

constexpr std::pair<const char*, const char*> TEXTS[] = {
    { "homeButton.home", "HOME_TITLE" },
    { "profileButton.profile", "PROFILE_TITLE" },
    { "settingsButton.settings", "SETTINGS_TITLE" },
    { "howToPlayButton.howToPlay", "HOW_TO_PLAY_TITLE" },
    { "weeklyTimer.weeklyTimer", "WEEKLY_RESULT_RESET_TITLE" },
    { "weeklyTimer.reviewButton.reviewStatsText", "REVIEW_WEEKLY_RESULT_LABEL" },
    { "weeklyTimer.dayText", "DAYS_LABEL" },
    { "weeklyTimer.hourText", "HOURS_LABEL" },
    { "weeklyTimer.minuteText", "MINUTES_LABEL" },
};

}

SideMenuOffCanvasView::SideMenuOffCanvasView()
    : MovieClip("home.SideMenuView")
{
}

void SideMenuOffCanvasView::init()
{
    for (const auto& entry : ENTRIES) {
        child(entry.first)->on(TouchEvent::CLICK, this, [this, action = entry.second](TouchEvent& touch) {
            SoundManager::instance().play(SoundBundler::SoundClick);
            touch.stopPropagation();
            (_presenter.*action)();
        });
    }
    for (const auto* button : { "profileButton", "settingsButton", "howToPlayButton", "weeklyTimer.reviewButton" })
        UIButtonUtils::registerButton(clip(button));
    child("profileButton")
        ->add<MockupRoundedMaskedPicture>(_presenter.getUserPictureUrl(), PICTURE_RADIUS)
        ->setPosition(PICTURE_POSITION);

    setVisible(false);
    _slider.finished.add(this, [this] { setVisible(_isOpen); });
    _countdown.tick.add(this, &SideMenuOffCanvasView::updateCountdown);
    on(Event::ADDED_TO_STAGE, this, &SideMenuOffCanvasView::setTexts);
}

void SideMenuOffCanvasView::setTexts()
{
    for (const auto& [path, id] : TEXTS)
        TranslationManager::setText(textField(path), id);
}

void SideMenuOffCanvasView::open(const SidewaysSlide::Targets& targets, const Ref<ScrollController>& scrollController)
{
    _isOpen = true;
    _slider.slideWithOvershoot(targets, std::trunc(width()), SLIDE_FRAMES);
    setVisible(true);
    updateCountdown();
    _countdown.start();
    if (scrollController) {
        scrollController->pauseScrolling();
        FrameRateUtil::exitScrolling();
    }
}

void SideMenuOffCanvasView::close(const SidewaysSlide::Targets& targets, const Ref<ScrollController>& scrollController)
{
    // The flag falls second, or an opening that this slide cuts short would hide the menu.
    _slider.slide(targets, -std::trunc(width()), SLIDE_FRAMES);
    _isOpen = false;
    _countdown.stop();
    if (scrollController) {
        scrollController->resumeScrolling();
        FrameRateUtil::enterScrolling();
    }
}

void SideMenuOffCanvasView::updateCountdown()
{
    const int seconds = WeeklyResultController::instance().getRemainingSecondsBeforeTournamenentEnds();
    textField("weeklyTimer.dayNumber")->setText(std::to_string(seconds / SECONDS_PER_DAY));
    textField("weeklyTimer.hourNumber")->setText(std::to_string(seconds % SECONDS_PER_DAY / SECONDS_PER_HOUR));
    textField("weeklyTimer.minuteNumber")->setText(std::to_string(seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE));
}

}
