/*
 * Draws a scrolling grid of souvenir cells under a tappable header, in a player's and an
 * opponent's form. init() makes the presenter, which the drawing, the header taps and the back key
 * rely on afterwards. The base class then runs createHeader(), drawBackground() and drawContent()
 * in that order; drawContent() fetches the models into _souvenirs, and the progress count and the
 * report to the game service read them from there. Opening a detail pauses scrolling until the
 * overlay's dismiss callback resumes it.
 */
#include "ui/souvenirs/SouvenirsScreen.h"

#include "base/Lists.h"
#include "logic/DeviceUtil.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "logic/presentation/TranslationManager.h"
#include "managers/GameCenterManager.h"
#include "platform/symbols/MovieClip.h"
#include "ui/souvenirs/AchievementReportSchedule.h"
#include "ui/souvenirs/SouvenirItemView.h"
#include "ui/souvenirs/SouvenirOverlay.h"
#include "ui/souvenirs/SouvenirPresenter.h"

namespace ombrix {

namespace {

// In the header's own units.
constexpr double BACK_ZONE_END = 120;
constexpr double ACHIEVEMENTS_ZONE_START = 540;
constexpr double PROGRESS_GAP = 5;
constexpr double PROGRESS_Y = 25;
constexpr double GAME_CENTER_SCALE = 0.57;
constexpr double GAME_CENTER_Y = 10;
constexpr double GAME_CENTER_MARGIN = 10;
constexpr int IOS_FRAME = 1;
constexpr int ANDROID_FRAME = 2;

constexpr double DIVIDER_ABOVE_ROW = 20;
constexpr double SCROLL_EXTENT_BELOW = 5;

}

SouvenirsScreen::SouvenirsScreen()
{
    // The presenter does not exist yet; it is looked up when the key is pressed, by which time
    // init() has made it.
    _backCallback = [this] { _presenter->back(); };
}

void SouvenirsScreen::init()
{
    BaseScreen::init();
    _presenter = initPresenter();
}

Ref<SouvenirPresenter> SouvenirsScreen::initPresenter()
{
    auto presenter = make<SouvenirPresenter>();
    presenter->registerOverlayClass<SouvenirOverlay>(retain(this));
    return presenter;
}

Ref<SouvenirPresenter> OpponentSouvenirsScreen::initPresenter()
{
    Ref<SouvenirPresenter> presenter = make<OpponentSouvenirPresenter>();
    presenter->registerOverlayClass<OpponentSouvenirOverlay>(retain(this));
    return presenter;
}

void SouvenirsScreen::createHeader()
{
    _header = make<MovieClip>("settings.DefaultSettingsHeader");
    _header->setScale(_currentScale);
    // The header takes each tap as a whole, and onHeaderTapped() tells its zones apart by x.
    _header->setTouchChildren(false);
    _header->on(TouchEvent::CLICK, this, &SouvenirsScreen::onHeaderTapped);
    // Has to come before the title is measured, since the progress counter stands right after its
    // text.
    setHeaderText();

    const auto title = _header->textField("headerTitle");
    title->setAutoSize(AutoSize::Center);
    _progress = as<Sprite>(_header)->add<MovieClip>("souvenirs.SouvenirHeaderProgress");
    _progress->setPosition(title->x() + title->textWidth() + PROGRESS_GAP, PROGRESS_Y);
    createGameCenterIcon();
}

void SouvenirsScreen::setHeaderText()
{
    TranslationManager::setText(_header->textField("headerTitle"), "SOUVENIRS_TITLE");
}

void OpponentSouvenirsScreen::setHeaderText()
{
    // The cast holds because this class's initPresenter() makes an OpponentSouvenirPresenter.
    const auto name = std::static_pointer_cast<OpponentSouvenirPresenter>(presenter())->getOpponentName();
    TranslationManager::setText(_header->textField("headerTitle"), "OPPONENT_SOUVENIR_TITLE", { { "opponent", name } });
}

void SouvenirsScreen::createGameCenterIcon()
{
    // Back to the header's own units: 960 wide at scale 1.5 gives 640. It is read before the icon
    // joins, which could widen it.
    const double headerWidth = _header->width() / _header->scaleX();
    const auto icon = as<Sprite>(_header)->add<MovieClip>("souvenirs.GameCenterIcon");
    icon->gotoAndStop(DeviceUtil::isAndroid() ? ANDROID_FRAME : IOS_FRAME);
    icon->setScale(GAME_CENTER_SCALE);
    icon->setPosition(headerWidth - icon->width() - GAME_CENTER_MARGIN, GAME_CENTER_Y);
}

void SouvenirsScreen::drawBackground()
{
    drawWhiteBackground();
}

void SouvenirsScreen::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());
    // The cells come first, because the two steps after them read _souvenirs.
    drawCells();
    showProgress();
    registerGameCenterAchievements();
}

void SouvenirsScreen::drawCells()
{
    _souvenirs = _presenter->getSouvenirs();
    const int count = static_cast<int>(_souvenirs.size());
    for (int i = 0; i < count; ++i) {
        // Integer division gives the row: cell 4 is in row 1 and column 1, so y is 20 + 260 = 280
        // and x is 20 + 200 = 220.
        const double y = GRID_MARGIN + (i / COLUMNS) * CELL_HEIGHT;
        // The first cell of each row but the top one brings the line above it: cell 3 at y 280
        // puts it at 260.
        if (i % COLUMNS == 0 && i >= COLUMNS)
            _container->add<MovieClip>("souvenirs.DividingLine")->setY(y - DIVIDER_ABOVE_ROW);

        const auto cell = _container->add<SouvenirItemView>(_souvenirs[static_cast<std::size_t>(i)]);
        cell->setPosition(GRID_MARGIN + (i % COLUMNS) * CELL_WIDTH, y);
        // Held weakly, because a strong reference in the cell's own handler would keep the cell
        // alive.
        cell->on(TouchEvent::CLICK, this, [this, cell = WeakRef<SouvenirItemView>(cell)] { openDetail(cell.lock()); });
    }
    addShapeForScrolling(GRID_MARGIN + (count / COLUMNS) * CELL_HEIGHT + SCROLL_EXTENT_BELOW);
}

void SouvenirsScreen::showProgress()
{
    // Counts souvenirs, not tiers: one with all three won adds 1, like one with a single tier.
    const auto begun
        = std::ranges::count_if(_souvenirs, [](const auto& model) { return model->numberTrophiesObtained() > 0; });
    _progress->textField("souvenirProgressNumber")
        ->setText(std::to_string(begun) + "/" + std::to_string(_souvenirs.size()));
}

void SouvenirsScreen::registerGameCenterAchievements()
{
    auto& service = GameCenterManager::instance();
    // visit() changes its own count, so it is called just once for each drawing of the screen.
    switch (AchievementReportSchedule::instance().visit(service.activated())) {
    case AchievementReportSchedule::Step::Report:
        service.updateAchievements(_souvenirs);
        break;
    case AchievementReportSchedule::Step::SignIn:
        service.authenticatePlayer();
        break;
    case AchievementReportSchedule::Step::Nothing:
        break;
    }
}

void SouvenirsScreen::displayGameCenterAchievements()
{
    auto& service = GameCenterManager::instance();
    if (service.activated())
        service.showAchievements();
    else
        service.authenticatePlayer();
}

// A tap between the two zones does nothing and makes no sound.
void SouvenirsScreen::onHeaderTapped(const TouchEvent& touch)
{
    const double x = touch.localPoint().x;
    if (x < BACK_ZONE_END * _currentScale) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->back();
    } else if (x >= ACHIEVEMENTS_ZONE_START) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        displayGameCenterAchievements();
    }
}

void SouvenirsScreen::openDetail(const Ref<SouvenirItemView>& cell)
{
    if (!cell)
        return;
    SoundManager::instance().play(SoundBundler::SoundClick);
    // Weak, so that an open detail does not keep its screen alive, and a late dismissal finds
    // nothing to resume.
    _presenter->showOverlay(cell->model(), [screen = WeakRef<SouvenirsScreen>(retain(this))] {
        if (const auto shown = screen.lock())
            shown->onDetailDismissed();
    });
    // Keeps a drag over the detail from moving the grid; onDetailDismissed() undoes this and the
    // call below.
    if (_scrollController)
        _scrollController->pauseScrolling();
    FrameRateUtil::exitScrolling();
}

void SouvenirsScreen::onDetailDismissed()
{
    if (_scrollController)
        _scrollController->resumeScrolling();
    FrameRateUtil::enterScrolling();
}

}
