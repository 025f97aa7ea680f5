/*
 * Draws the week's five panels into one clip and, on a share button, builds a separate picture
 * with the same fill functions, so panel and picture show the same figures. Those functions find
 * their fields by name at any depth, which lets one function serve two differently nested layouts.
 * All figures come from the presenter, which is held weakly because it owns this screen. Scrolling
 * stays off until the first panel reaches its last frame, where a frame script turns it on.
 */
#include "ui/weekly/WeeklyResultSummaryScreen.h"

#include "base/Text.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"
#include "ui/toolkit/UIButtonUtils.h"
#include "ui/weekly/WeeklyResultPresenter.h"
#include "ui/weekly/WeeklyViewModels.h"

namespace ombrix {

namespace {

constexpr double VIEW_X = UIUtils::DEFAULT_WIDTH / 2;

// The week's title, on a panel and on its picture.
constexpr double TITLE_SHRINK = 15;
constexpr double TITLE_DROP = 7;
// Frames of the title pictures. The backpacker title has no entry and falls back to frame 1, as
// would any title added to the presenter but not here.
constexpr auto TITLE_FRAMES = std::to_array<std::pair<const char*, int>>({
    { WeeklyResultPresenter::JETSETTER_TITLE, 4 },
    { WeeklyResultPresenter::COLLECTOR_TITLE, 3 },
    { WeeklyResultPresenter::TRIPPER_TITLE, 2 },
});

constexpr double ARROW_GAP = 20;

constexpr double COUNTRIES_Y = 910;
/// On the shared picture, spread from its left edge.
constexpr double SHARED_COUNTRIES_Y = 330;
constexpr double SHARED_COUNTRIES_WIDTH = 612;

constexpr double CATEGORY_ICON_SCALE = 1.7;
// Room and limits work together: 580 for the backing less 50 of room leaves the 530 that the text
// may take.
constexpr double CATEGORY_TEXT_ROOM = 50;
constexpr double CATEGORY_TEXT_LIMIT = 580;
constexpr double CATEGORY_TEXT_WIDTH = 530;

/// The first descendant of that name, at any depth: the panels hold their texts inside clips that the shared pictures
/// do without.
template<class T = DisplayObject>
Ref<T> named(const Sprite& view, std::string_view name)
{
    // Goes depth first, so the contents of one child are searched before its next sibling. The
    // fill functions use the result without a check, so the names they ask for must exist in both
    // the panel and the shared picture.
    for (const auto& child : view.children()) {
        // The name decides before the type: a child that has the name but isn't a T yields null,
        // and its own children are not searched.
        if (child->name() == name)
            return as<T>(child);
        if (const auto sprite = as<Sprite>(child)) {
            if (auto found = named<T>(*sprite, name))
                return found;
        }
    }
    return nullptr;
}

Ref<TextField> text(const Sprite& view, std::string_view name)
{
    return named<TextField>(view, name);
}

// Serves both the panel and the shared picture; only the panel asks for a long title to be moved.
void fillVictories(const Sprite& view, const WeeklyResultPresenter& week, bool movesLongTitle)
{
    const auto* title = week.getTitle();
    // Compared as string_view, so that the characters count and not the pointers.
    const auto frame = std::ranges::find(
        TITLE_FRAMES, std::string_view(title), [](const auto& entry) { return std::string_view(entry.first); });
    for (const auto* icon : { "bigIcon", "smallIcon" })
        named<MovieClip>(view, icon)->gotoAndStop(frame == TITLE_FRAMES.end() ? 1 : frame->second);

    const auto titleField = text(view, "backpackerTitle");
    FontManager::setFormatedText(titleField, TranslationManager::getText(title));
    // A title too wide for its field gets a font 15 smaller. On the panel it also moves down by 7,
    // since smaller letters would otherwise sit higher in the field.
    if (titleField->textWidth() > titleField->width()) {
        titleField->setFormat({ .size = titleField->defaultFormat().size - TITLE_SHRINK });
        if (movesLongTitle)
            titleField->moveBy(0, TITLE_DROP);
    }

    // A side without games loses its mark. In a week with no games both are hidden, while the bar
    // stands at half.
    named(view, "lossMark")->setVisible(week.getTotalLoss() > 0);
    named(view, "winMark")->setVisible(week.getTotalWin() > 0);
    const auto played = text(view, "gamesPlayed");
    played->setAutoSize(AutoSize::Left);
    TranslationManager::setText(played, "WEEKLY_GAMES_PLAYED_LABEL", { { "nb", week.getTotalPlayed() } });
    TranslationManager::setText(text(view, "gamesLost"), "WEEKLY_GAMES_LOST_LABEL", { { "nb", week.getTotalLoss() } });
    TranslationManager::setText(text(view, "gamesWon"), "WEEKLY_GAMES_WIN_LABEL", { { "nb", week.getTotalWin() } });
    week.maskWinBar(*named<MovieClip>(view, "winBar"));
    TranslationManager::setText(text(view, "weeklyResults"), "WEEKLY_RESULT_TITLE");
}

// The font size is found with the destination's name alone on one line, and only then is the
// longer label set. Shrinking the whole label instead would size it by its sentence and not by the
// name.
Ref<MovieClip> makeCountryItem(const WeeklyDestinationViewModel& destination)
{
    auto item = make<MovieClip>("weekly.TopCountryItemView");
    item->child<Sprite>("flagContainer")->addChild(UIUtils::createDestinationFlag(destination.iconName()));

    const auto field = item->textField("textAnimation.countryGamesPlayed");
    const auto name = toUpper(destination.name());
    field->setMultiline(false);
    field->setWordWrap(false);
    field->setText(name);
    // Made the default format so that the text set further down takes this size too.
    field->setDefaultFormat(FormatChange::to(UIUtils::completlyShrinkTextUntilItFits(field)));
    field->setMultiline(true);
    field->setWordWrap(true);
    const auto* label
        = destination.occurence() > 1 ? "WEEKLY_DESTINATION_GAMES_WON_LABEL" : "WEEKLY_DESTINATION_GAME_WON_LABEL";
    // The translation carries its line break as a backslash and an n; the first such pair becomes
    // a real line break.
    field->setText(
        replaceFirst(TranslationManager::getText(label, { { "destination", name }, { "nb", destination.occurence() } }),
            "\\n", "\n"));
    return item;
}

/// Adds the items to the holder, on one row at `y`. Still items show as their entrance leaves them.
void placeCountries(
    Sprite& holder, const WeeklyResultPresenter& week, double y, double width, bool isCentered, bool isStill)
{
    // Collected first and spaced afterwards, because the spacing depends on how many there are,
    // from none to three.
    std::vector<Ref<DisplayObject>> items;
    for (const auto& destination : week.getTopCountries()) {
        const auto item = holder.addChild(makeCountryItem(*destination));
        // A shared picture is turned into a bitmap at once and has no time to play the entrance,
        // so the item jumps to its last frame.
        if (isStill)
            item->gotoAndStop(item->totalFrames());
        item->setY(y);
        items.push_back(item);
    }
    UIUtils::equallyPlaceElement(items, width, true, isCentered);
}

/// Returns false when no category was played.
bool fillCategory(const Sprite& view, const WeeklyResultPresenter& week, bool usesFontFallback)
{
    TranslationManager::setText(text(view, "mostPlayedCategory"), "WEEKLY_TOP_CATEGORY_PLAYED_TITLE");
    const auto category = week.getTopCategory();
    const auto field = text(view, "countryCategory");
    const auto backing = named<Sprite>(view, "buttonShape");
    // The title above has been set already; the text and its backing are hidden, and neither icon
    // nor flag is added.
    if (!category) {
        field->setVisible(false);
        backing->setVisible(false);
        return false;
    }

    const auto icon = named<Sprite>(view, "categoryContainer")->addChild(UIUtils::createCategoryIcon(category->icon()));
    icon->setScale(CATEGORY_ICON_SCALE);
    named<Sprite>(view, "flagContainer")->addChild(UIUtils::createDestinationFlag(category->destinationIcon()));

    field->setAutoSize(AutoSize::Center);
    // Reads like "MONUMENTS - FRANCE", in capitals whatever the case of the names.
    const auto words = toUpper(category->name() + " - " + category->destinationName());
    if (usesFontFallback)
        FontManager::setFormatedText(field, words);
    else
        field->setText(words);
    // True for text wider than 530: at 540, 540 + 50 = 590 exceeds 580, so the field is fixed at
    // 530 and the text shrunk to fit it.
    if (field->textWidth() + CATEGORY_TEXT_ROOM > CATEGORY_TEXT_LIMIT) {
        // Taken while the field still has its automatic width, so that the narrower field can be
        // centred on the same point.
        const double middle = field->x() + field->width() / 2;
        // Has to come before setWidth, or the field would go on sizing itself to its text.
        field->setAutoSize(AutoSize::None);
        field->setWidth(CATEGORY_TEXT_WIDTH);
        field->setX(middle - CATEGORY_TEXT_WIDTH / 2);
        UIUtils::completlyShrinkTextUntilItFits(field);
    }
    const auto shape = backing->childAt(0);
    // The smaller of the two widths counts, so a text fixed at 530 asks for 580 at most. A text of
    // 300 asks for 350, and the backing grows to that only if it is narrower.
    const double wanted = std::min(field->textWidth(), field->width()) + CATEGORY_TEXT_ROOM;
    // It is drawn around the middle, which stays where it is.
    if (shape->width() < wanted)
        shape->setWidth(wanted);
    return true;
}

void fillCoins(const Sprite& view, const WeeklyResultPresenter& week)
{
    TranslationManager::setText(text(view, "coinAmount"), "WEEKLY_TOP_COINS_DESC", { { "nb", week.getTotalCoins() } });
    TranslationManager::setText(text(view, "coinsEarnedTitle"), "WEEKLY_TOP_COINS_TITLE");
}

void fillImages(const Sprite& view, const WeeklyResultPresenter& week)
{
    TranslationManager::setText(
        text(view, "imageAmount"), "WEEKLY_TOP_IMAGES_DESC", { { "nb", week.getTotalImages() } });
    TranslationManager::setText(text(view, "totalImagesTitle"), "WEEKLY_TOP_IMAGES_TITLE");
}

}

WeeklyResultSummaryScreen::WeeklyResultSummaryScreen(const Ref<MobileWeeklyResultPresenter>& presenter)
    : _presenter(presenter)
{
    // Gives the back key the same way out as the back and exit buttons.
    _backCallback = [this] { goToPvpList(); };
}

void WeeklyResultSummaryScreen::drawContent()
{
    BaseScreen::drawContent();
    _view = _container->add<MovieClip>("weekly.ResultView");
    _view->setX(VIEW_X);
    drawVictories();
    drawCountries();
    drawCategory();
    drawCoins();
    drawImages();
}

// Gives a button its click sound and then runs the action, a member of this screen. The sound
// starts first, as the action may replace the screen.
void WeeklyResultSummaryScreen::listen(const Ref<MovieClip>& button, void (WeeklyResultSummaryScreen::*action)())
{
    UIButtonUtils::registerButton(button);
    button->on(TouchEvent::CLICK, this, [this, action] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        (this->*action)();
    });
}

void WeeklyResultSummaryScreen::drawVictories()
{
    const auto panel = _view->clip("topVictories");
    fillVictories(*panel, *presenter(), true);

    const auto button = panel->clip("opponentButton");
    const auto label = button->textField("viewOpponents");
    TranslationManager::setText(label, "WEEKLY_VIEW_OPPONENTS_BUTTON_LABEL");
    // The arrow goes 20 past the end of the centred text, not of the field. With x 100, width 300
    // and text width 200 the text ends at 400 - 50 = 350 and the arrow stands at 370. The label
    // must be set before this, as its width is measured here.
    button->child("whiteNextArrow")
        ->setX(label->x() + label->width() - (label->width() - label->textWidth()) / 2 + ARROW_GAP);

    listen(button, &WeeklyResultSummaryScreen::showOpponents);
    listen(panel->clip("shareButton"), &WeeklyResultSummaryScreen::shareVictories);
    listen(panel->clip("backButton"), &WeeklyResultSummaryScreen::goToPvpList);
    // The last frame of the panel marks the end of its entrance.
    panel->setFrameScript(panel->totalFrames(), this, &WeeklyResultSummaryScreen::startScrolling);
}

void WeeklyResultSummaryScreen::drawCountries()
{
    const auto panel = _view->clip("topCountry");
    // The width is measured before the items are added, so they can't widen the row they are
    // spread over.
    placeCountries(*panel, *presenter(), COUNTRIES_Y, panel->width(), true, false);
    TranslationManager::setText(text(*panel, "topCountriesTitle"), "WEEKLY_TOP_COUNTRIES_TITLE");
    const auto share = panel->clip("shareButton");
    // Without a destination there is nothing to share, so the button is hidden.
    share->setVisible(!presenter()->getTopCountries().empty());
    listen(share, &WeeklyResultSummaryScreen::shareCountries);
}

void WeeklyResultSummaryScreen::drawCategory()
{
    const auto panel = _view->clip("topCategory");
    const auto share = panel->clip("shareButton");
    // The panel is filled first, because the result decides whether sharing is offered.
    share->setVisible(fillCategory(*panel, *presenter(), true));
    listen(share, &WeeklyResultSummaryScreen::shareCategory);
}

void WeeklyResultSummaryScreen::drawCoins()
{
    const auto panel = _view->clip("topCoins");
    fillCoins(*panel, *presenter());
    listen(panel->clip("shareButton"), &WeeklyResultSummaryScreen::shareCoins);
}

void WeeklyResultSummaryScreen::drawImages()
{
    const auto panel = _view->clip("topImages");
    fillImages(*panel, *presenter());
    TranslationManager::setText(panel->textField("exitButton.okText"), "OK_LABEL ");
    listen(panel->clip("exitButton"), &WeeklyResultSummaryScreen::goToPvpList);
    listen(panel->clip("shareButton"), &WeeklyResultSummaryScreen::shareImages);
}

// Does nothing until the first panel has arrived and the screen is on the stage, so an earlier
// call is harmless; startScrolling calls again once the panel is there.
void WeeklyResultSummaryScreen::enableScrollController()
{
    if (!_canScroll || !isOnStage())
        return;
    BaseScreen::enableScrollController();
    _scrollController->lockBottomScroll = true;
}

void WeeklyResultSummaryScreen::startScrolling()
{
    // A clip loops by default; stopping it holds the last frame and keeps this script from running
    // over and over.
    _view->clip("topVictories")->stop();
    // Must be set before the call below, which would return at once otherwise.
    _canScroll = true;
    enableScrollController();
}

// The picture is a fresh clip that is filled but never put on the stage, as in the other share
// methods.
void WeeklyResultSummaryScreen::shareVictories()
{
    const auto picture = make<MovieClip>("weekly.TopVictoriesShareView");
    fillVictories(*picture, *presenter(), false);
    share(picture, "victory");
}

void WeeklyResultSummaryScreen::shareCountries()
{
    const auto picture = make<MovieClip>("weekly.TopCountriesShareView");
    // Spread from the left edge and not centred, with items that skip their entrance.
    placeCountries(*picture, *presenter(), SHARED_COUNTRIES_Y, SHARED_COUNTRIES_WIDTH, false, true);
    TranslationManager::setText(picture->textField("topCountriesTitle"), "WEEKLY_TOP_COUNTRIES_TITLE");
    share(picture, "countries");
}

void WeeklyResultSummaryScreen::shareCategory()
{
    const auto picture = make<MovieClip>("weekly.TopCategoryShareView");
    fillCategory(*picture, *presenter(), false);
    share(picture, "categories");
}

void WeeklyResultSummaryScreen::shareCoins()
{
    const auto picture = make<MovieClip>("weekly.TopCoinsShareView");
    fillCoins(*picture, *presenter());
    share(picture, "coins");
}

void WeeklyResultSummaryScreen::shareImages()
{
    const auto picture = make<MovieClip>("weekly.TopImagesShareView");
    fillImages(*picture, *presenter());
    share(picture, "images");
}

// Turns the filled clip into a bitmap, so the clip is no longer needed after the call; the ref
// names the panel it came from.
void WeeklyResultSummaryScreen::share(const Ref<MovieClip>& picture, const std::string& ref)
{
    presenter()->shareImage(UIUtils::toSharedBitmapData(*picture), ref);
}

void WeeklyResultSummaryScreen::goToPvpList()
{
    // The presenter is held weakly, and a tap after it has gone is ignored.
    if (const auto week = presenter())
        week->goToPvpList();
}

void WeeklyResultSummaryScreen::showOpponents()
{
    if (const auto week = presenter())
        week->showOpponentView();
}

}
