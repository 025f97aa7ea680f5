/*
 * Runs a menu that is uncovered when the objects above it slide aside. init wires the entries from
 * one table, and open and close send the same slider in opposite directions over the targets the
 * caller passes. _isOpen tells the slider's finished handler whether the menu stays visible, and
 * the countdown runs from open to close.
 */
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

struct Entry {
    /// What takes the tap.
    const char* child;
    void (SideMenuPresenter::*action)() const;
    /// The label under the child, and its text.
    const char* label;
    const char* text;
    /// What shows a press; home, where the menu is, shows none.
    const char* button;
};

constexpr Entry ENTRIES[] = {
    { "homeButton", &SideMenuPresenter::goToHome, "home", "HOME_TITLE", nullptr },
    { "profileButton", &SideMenuPresenter::goToProfile, "profile", "PROFILE_TITLE", "profileButton" },
    { "settingsButton", &SideMenuPresenter::goToSettings, "settings", "SETTINGS_TITLE", "settingsButton" },
    { "howToPlayButton", &SideMenuPresenter::goToHowToPlay, "howToPlay", "HOW_TO_PLAY_TITLE", "howToPlayButton" },
    { "weeklyTimer", &SideMenuPresenter::goToWeeklyResult, "weeklyTimer", "WEEKLY_RESULT_RESET_TITLE",
        "weeklyTimer.reviewButton" },
};

/// The countdown's own labels, beside its entry's.
constexpr std::pair<const char*, const char*> COUNTDOWN_TEXTS[] = {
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
        child(entry.child)->on(TouchEvent::CLICK, this, [this, action = entry.action](TouchEvent& touch) {
            SoundManager::instance().play(SoundBundler::SoundClick);
            // The tap is dealt with here and does not bubble on to the menu's parents.
            touch.stopPropagation();
            (_presenter.*action)();
        });
        if (entry.button)
            UIButtonUtils::registerButton(clip(entry.button));
    }
    child("profileButton")
        ->add<MockupRoundedMaskedPicture>(_presenter.getUserPictureUrl(), PICTURE_RADIUS)
        ->setPosition(PICTURE_POSITION);

    // Hidden until the first opening. After a slide the flag decides, so a closing menu stays
    // visible until the objects above have covered it again.
    setVisible(false);
    _slider.finished.add(this, [this] { setVisible(_isOpen); });
    _countdown.tick.add(this, &SideMenuOffCanvasView::updateCountdown);
    // Sets the labels each time the menu comes onto the stage, rather than once here.
    on(Event::ADDED_TO_STAGE, this, &SideMenuOffCanvasView::setTexts);
}

void SideMenuOffCanvasView::setTexts()
{
    // The path joins the child and its label, as in homeButton.home.
    for (const auto& entry : ENTRIES)
        TranslationManager::setText(textField(std::string(entry.child) + "." + entry.label), entry.text);
    for (const auto& [path, id] : COUNTDOWN_TEXTS)
        TranslationManager::setText(textField(path), id);
}

void SideMenuOffCanvasView::open(const SidewaysSlide::Targets& targets, const Ref<ScrollController>& scrollController)
{
    _isOpen = true;
    // Whole units, rounded as in close: a width of 500.7 moves the targets by 500 and later by
    // -500, so they end where they started.
    _slider.slideWithOvershoot(targets, std::trunc(width()), SLIDE_FRAMES);
    setVisible(true);
    // Written at once, as the numbers would otherwise be out of date until the first tick.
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
    // Each unit takes what the larger one leaves, and odd seconds are dropped: 93784 seconds make
    // 1 day, the 7384 left make 2 hours, and the 184 left after those make 3 minutes.
    const int seconds = WeeklyResultController::instance().getRemainingSecondsBeforeTournamenentEnds();
    textField("weeklyTimer.dayNumber")->setText(std::to_string(seconds / SECONDS_PER_DAY));
    textField("weeklyTimer.hourNumber")->setText(std::to_string(seconds % SECONDS_PER_DAY / SECONDS_PER_HOUR));
    textField("weeklyTimer.minuteNumber")->setText(std::to_string(seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE));
}

}
