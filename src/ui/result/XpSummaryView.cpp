/*
 * Plays a quiz's earnings as one timeline whose frame scripts fill in each part just as it is
 * reached. init() writes the title and the number of right answers and registers the scripts;
 * these then mark the answers, show the XP won, grow the category's stars and finally run the
 * destination's meter. The XP totals from before the quiz and the XP won are read once at
 * construction, and every later figure is derived from them. Steps depend on their order: the star
 * step decides whether the photo step is shown, and the meter has to stand at its old level before
 * the counting starts.
 */
#include "ui/result/XpSummaryView.h"

#include "logic/controller/ShareController.h"
#include "logic/model/LevelThresholds.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "ui/result/QuizTopic.h"
#include "ui/result/ResultPresenter.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

// The summary's frames.
constexpr int WRONG_ANSWERS_FRAME = 20;
constexpr int CHECKS_FRAME = 46;
constexpr int XP_CIRCLE_FRAME = 65;
constexpr int STARS_BEFORE_FRAME = 130;
constexpr int UPPER_XP_FRAME = 145;
constexpr int STARS_AFTER_FRAME = 170;
constexpr int PHOTOS_FRAME = 198;
constexpr int AFTER_PHOTOS_FRAME = 200;
constexpr int LEVEL_BEFORE_FRAME = 284;
constexpr int COUNTING_FRAME = 309;

constexpr int STAR_GROWN_FRAME = 20;
constexpr int STAR_FULL_FRAME = 50;
constexpr Rect STAR_BOX { -13, -12, 25, 24 };
constexpr int METER_FULL_FRAME = 101;

constexpr double TITLE_GAP = 30;
constexpr double CATEGORY_TITLE_WIDTH = 360;
constexpr double ICON_SCALE = 0.9;
constexpr Point FLAG_POSITION { -180.35, 26 };
constexpr double FLAG_SCALE = 0.6;
constexpr double COUNTER_GAP = 5;

// Covers the part of a star between two shares of its width, at full height. From 0.2 to 0.6 the
// slice starts at x -8 and is 10 wide.
Ref<Shape> starSlice(double from, double to)
{
    return make<Shape>(
        Rect { STAR_BOX.x + from * STAR_BOX.width, STAR_BOX.y, (to - from) * STAR_BOX.width, STAR_BOX.height });
}

// Maps the progress within the level to frames 1 to 101: none gives 1, a half gives 51, and a full
// level gives METER_FULL_FRAME. Fractions of a frame are cut off.
int meterFrameFor(int xp)
{
    return 1 + static_cast<int>(LevelThresholds::getProgressFromXp(xp, LevelThresholds::getLvlFromXp(xp)) * 100);
}

}

// The parameter is empty once it has been moved, so the numbers are read through `_presenter`.
// That works because `_presenter` is declared before them.
XpSummaryView::XpSummaryView(Ref<ResultPresenter> presenter)
    : MovieClip("result.XPSummary")
    , _presenter(std::move(presenter))
    , _categoryXpBefore(_presenter->getInitialXpForCategory())
    , _destinationXpBefore(_presenter->getInitialXpForDestination())
    , _xpWon(_presenter->getXpWon())
{
}

void XpSummaryView::init()
{
    showTitle();
    textField("correctAnswerAnimation.correctAnswersAmount")
        ->setText(fmt::format("{}/10", _presenter->getTotalCorrectQuestions()));

    setFrameScript(WRONG_ANSWERS_FRAME, this, &XpSummaryView::markWrongAnswers);
    setFrameScript(CHECKS_FRAME, this, [] { SoundManager::instance().play(SoundBundler::SoundCheckMarkSummary); });
    setFrameScript(XP_CIRCLE_FRAME, this, [this] { showXpWon("xpWonCircle.xpNumber"); });
    setFrameScript(STARS_BEFORE_FRAME, this, &XpSummaryView::showStarsBefore);
    setFrameScript(UPPER_XP_FRAME, this, [this] { showXpWon("upperXpWon.xpNumber"); });
    setFrameScript(STARS_AFTER_FRAME, this, &XpSummaryView::showStarsAfter);
    setFrameScript(PHOTOS_FRAME, this, &XpSummaryView::showUnlockedPhotos);
    setFrameScript(LEVEL_BEFORE_FRAME, this, &XpSummaryView::showDestinationBefore);
    setFrameScript(COUNTING_FRAME, this, &XpSummaryView::startCounting);
}

void XpSummaryView::showTitle()
{
    const QuizTopic topic(*_presenter->getQuizViewDataModel());
    const auto country = textField("destinationAnimationText.countryWhite");
    const auto category = textField("categoryAnimationText.categoryWhite");
    FontManager::setFormatedText(country, topic.destinationName);
    FontManager::setFormatedText(category, "- " + topic.categoryName);

    // The overflow is measured before setAutoSize(), which may change the field's width. With a
    // 200 wide country field and a 230 wide text it is 60: the category moves 60 to the right and
    // keeps 300 of its 360. A short country name never pulls the category to the left.
    const double overflow = country->textWidth() + TITLE_GAP - country->width();
    country->setAutoSize(AutoSize::Left);
    category->moveBy(std::max(0.0, overflow), 0);
    category->setWidth(CATEGORY_TITLE_WIDTH - overflow);
    UIUtils::completlyShrinkTextUntilItFits(category);
    category->setAutoSize(AutoSize::Left);
}

void XpSummaryView::markWrongAnswers()
{
    // Ends at the first position without a result, so the number of questions is not fixed here. A
    // score above zero counts as right. This has to run before the timeline reaches the check
    // marks.
    for (int position = 0; const auto result = _presenter->getResultDataViewModel(position); ++position) {
        if (result->userScore() > 0)
            continue;
        clip(fmt::format("check{}", position))->stop();
        child(fmt::format("checkAnimation{}", position))->setVisible(false);
    }
}

void XpSummaryView::showXpWon(std::string_view field)
{
    textField(field)->setText(fmt::format("+{}", _xpWon));
}

Ref<MovieClip> XpSummaryView::star(int index) const
{
    return clip(fmt::format("categoryContainer.star{}", index));
}

void XpSummaryView::showStarsBefore()
{
    const auto icon = UIUtils::createCategoryIcon(QuizTopic(*_presenter->getQuizViewDataModel()).icon);
    child("categoryContainer.categoryIconHolder")->addChild(icon)->setScale(ICON_SCALE);

    // With two stars earned, stars 0 and 1 stand full, star 2 shows gold up to its progress, and
    // the later ones show none. When all the stars are earned, no index equals `filled` and
    // nothing is masked.
    const int filled = LevelThresholds::getStarNumberFromXp(_categoryXpBefore);
    for (int index = 0; index < LevelThresholds::MAX_STARS; ++index) {
        const auto gold = star(index)->child("starGold");
        if (index < filled)
            star(index)->gotoAndStop(STAR_FULL_FRAME);
        else if (index == filled)
            gold->setMask(starSlice(0, LevelThresholds::getStarProgressFromXp(_categoryXpBefore)));
        else
            gold->setVisible(false);
    }
}

void XpSummaryView::showStarsAfter()
{
    SoundManager::instance().play(SoundBundler::SoundProgress);
    const int xp = _categoryXpBefore + _xpWon;
    const int filledBefore = LevelThresholds::getStarNumberFromXp(_categoryXpBefore);
    const int filled = LevelThresholds::getStarNumberFromXp(xp);

    // Kept in a field because showUnlockedPhotos() reads it at a later frame.
    _hasNewStar = filled > filledBefore;
    if (_hasNewStar) {
        // The category row plays on only once the star has reached its full frame.
        star(filledBefore)->setFrameScript(STAR_FULL_FRAME, this, [this] { clip("categoryContainer")->play(); });
        star(filledBefore)->play();
    }
    // With all the stars earned there is no next star to grow. Otherwise, progress from 0.2 to 0.6
    // in the same star adds just that slice, while a star begun by this quiz grows from 0.
    if (filled < LevelThresholds::MAX_STARS) {
        addGold(filled, _hasNewStar ? 0 : LevelThresholds::getStarProgressFromXp(_categoryXpBefore),
            LevelThresholds::getStarProgressFromXp(xp));
    }
}

void XpSummaryView::addGold(int index, double from, double to)
{
    const auto growing = star(index);
    growing->child("fadeInStar")->setMask(starSlice(from, to));
    growing->child("highlightStar")->setMask(starSlice(from, to));
    // Halts the star at frame 20, since playing on to frame 50 would show it as full.
    growing->setFrameScript(STAR_GROWN_FRAME, growing.get(), &MovieClip::stop);
    growing->play();
}

void XpSummaryView::showUnlockedPhotos()
{
    // Without a new star the notice is hidden and the timeline jumps from frame 198 to 200, from
    // where it still reaches the destination's part.
    if (!_hasNewStar) {
        child("imageAddedInfo")->setVisible(false);
        gotoAndPlay(AFTER_PHOTOS_FRAME);
        return;
    }
    SoundManager::instance().play(SoundBundler::SoundUnlockMoreImages);
    TranslationManager::setText(textField("imageAddedInfo.imageAddedAnimation.imagesAdded"), "UNLOCKED_IMAGES_LABEL",
        { { "nb", _presenter->getNumberImageUnlocked() } });
}

Ref<MovieClip> XpSummaryView::meter() const
{
    return clip("destinationContainer.levelUpMeter");
}

void XpSummaryView::showDestinationBefore()
{
    const auto row = child("destinationContainer");
    const auto flag = UIUtils::createDestinationFlag(QuizTopic(*_presenter->getQuizViewDataModel()).flag);
    flag->setPosition(FLAG_POSITION);
    flag->setScale(FLAG_SCALE);
    // Placed directly above the placeholder, so that whatever the row draws over the placeholder
    // also covers the flag.
    row->addChildAt(flag, row->childIndex(*row->child("placeholder")) + 1);

    // Set before showLevel(), because showCounter() places the meter's title by the counter's
    // bounds.
    row->textField("countryLevel")->setAutoSize(AutoSize::Center);
    row->textField("xpCounter")->setAutoSize(AutoSize::Left);
    showLevel(_destinationXpBefore);
}

void XpSummaryView::showLevel(int xp)
{
    const int level = LevelThresholds::getLvlFromXp(xp);
    const auto row = clip("destinationContainer");
    row->textField("countryLevel")->setText(std::to_string(level));
    FontManager::setFormatedText(
        row->textField("levelMeter"), TranslationManager::getText("NEXT_LEVEL_LABEL") + std::to_string(level + 1));
    row->clip("levelCircle")->gotoAndStop(LevelThresholds::getTierForLevel(level));
    meter()->gotoAndStop(meterFrameFor(xp));
    showCounter(xp, level);
}

void XpSummaryView::showCounter(int xp, int level)
{
    // The counter is relative to the level. If the totals for levels 2 and 3 were 100 and 250,
    // then 130 XP on level 3 would read 30/150.
    const int start = LevelThresholds::getTotalXpForLevel(level - 1);
    const auto counter = textField("destinationContainer.xpCounter");
    counter->setText(fmt::format("{}/{}", xp - start, LevelThresholds::getTotalXpForLevel(level) - start));

    const auto title = textField("destinationContainer.xpMeterTitle");
    // The title only ever moves to the right, so it does not jump back when the counter gets
    // narrower.
    title->setX(std::max(title->x(), counter->bounds().right() + COUNTER_GAP));
}

void XpSummaryView::startCounting()
{
    SoundManager::instance().play(SoundBundler::SoundProgress);
    const int levelBefore = LevelThresholds::getLvlFromXp(_destinationXpBefore);
    const int xp = _destinationXpBefore + _xpWon;
    // On a level-up the meter fills completely and the counter stops at the old level's total; the
    // XP beyond it appears with the new level.
    if (_presenter->hasLeveledUp())
        countTo(METER_FULL_FRAME, LevelThresholds::getTotalXpForLevel(levelBefore), &XpSummaryView::endOnNewLevel);
    else if (meterFrameFor(xp) > meter()->currentFrame())
        countTo(meterFrameFor(xp), xp, &XpSummaryView::endWithinLevel);
    else
        endWithinLevel();
}

void XpSummaryView::countTo(int meterFrame, int xp, void (XpSummaryView::*onArrival)())
{
    // Stored before the meter starts, because followMeter() measures each frame against it.
    _count = { meter()->currentFrame(), meterFrame, xp - _destinationXpBefore };
    on(Event::FRAME_END, this, &XpSummaryView::followMeter);
    meter()->setFrameScript(meterFrame, this, [this, onArrival] {
        // The listener goes first: followMeter() uses the level from before the quiz and could
        // otherwise write its figures over the final ones.
        off(Event::FRAME_END, this, &XpSummaryView::followMeter);
        (this->*onArrival)();
    });
    meter()->play();
}

void XpSummaryView::followMeter()
{
    // The count is complete one frame before the meter, so that a full level is seen before the next replaces it.
    const int frames = std::max(1, _count.lastFrame - _count.firstFrame - 1);
    // For 90 XP between frames 51 and 61 the divisor is 9, so frame 52 shows 10 and frame 60 all
    // 90. Multiplying first keeps the integer division from losing the small steps, and the
    // minimum of 1 covers a run of a single frame.
    const int counted = _count.xp * (meter()->currentFrame() - _count.firstFrame) / frames;
    showCounter(_destinationXpBefore + counted, LevelThresholds::getLvlFromXp(_destinationXpBefore));
}

void XpSummaryView::endWithinLevel()
{
    // Sets the exact final figures, and also stops the meter that countTo() started.
    showLevel(_destinationXpBefore + _xpWon);
    ended.dispatch();
}

void XpSummaryView::endOnNewLevel()
{
    showLevel(_destinationXpBefore + _xpWon);
    SoundManager::instance().play(SoundBundler::SoundLevelUp);
    // Sent in place of `ended`. The presenter is still read afterwards, so the view has to outlive
    // the listeners' work.
    leveledUp.dispatch();
    ShareController::instance().shareLevelUpOpenGraph(
        _presenter->getDestinationLevel(), _presenter->getQuizViewDataModel()->destinationId());
}

}
