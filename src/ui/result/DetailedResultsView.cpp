/*
 * Keeps a slider, a card pager and vertical scrolling in step. The slider's position is the one
 * record of which question is shown: a finished swipe only asks the slider to move, and the cards
 * are changed in showCards(), which listens to the slider. Each change of card resizes the white
 * backing, and the scrolled area follows from that height. The scroll controller is made on the
 * first opening on a stage, paused by close(), and dropped when the panel leaves the stage.
 */
#include "ui/result/DetailedResultsView.h"

#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"
#include "ui/result/AnswerCardView.h"
#include "ui/result/CardPager.h"
#include "ui/result/ResultPresenter.h"
#include "ui/result/Slider.h"
#include "ui/toolkit/ElementTransitionAnimation.h"
#include "ui/toolkit/ScrollController.h"

namespace ombrix {

namespace {

/// From the score recap's top to the panel's.
constexpr double TITLE_ROOM = 67;
constexpr double CARDS_Y = 140;
constexpr double BACKING_MARGIN = 10;
constexpr Color BACKING_COLOR = 0xFFFFFF;
/// The slider scrolls this far with the content, and then stays.
constexpr double SLIDER_TRAVEL = 110;
constexpr int SLIDE_OUT_FRAMES = 15;

}

DetailedResultsView::DetailedResultsView(Ref<ResultPresenter> presenter)
    : MovieClip("details.ResultPanel")
    , _presenter(std::move(presenter))
    , _backing(make<Shape>(Rect { 0, 0, UIUtils::DEFAULT_WIDTH, 1 }, BACKING_COLOR))
    , _pager(make<CardPager>())
    , _slider(make<Slider>())
    , _transition(make<ElementTransitionAnimation>())
{
}

void DetailedResultsView::init()
{
    MovieClip::init();
    addChildAt(_pager, 0);
    // Inserted at 0 after the pager, the backing ends up beneath it, and both lie beneath the
    // symbol's own children.
    addChildAt(_backing, 0);
    _backing->setY(child("slider")->height());

    _slider->setupSlider(child("slider"));
    _slider->positionSet.add(this, &DetailedResultsView::showCards);

    _pager->setY(CARDS_Y);
    _pager->followTouchesOn(*this);
    _pager->swipingChanged.add(this, &DetailedResultsView::holdScrolling);
    // A direction of 0 asks for the current position again.
    _pager->settled.add(this, [this](int direction) { _slider->goToPosition(_slider->currentPosition() + direction); });
    // One listener is enough for all questions, because the pager gives its current card new
    // models instead of replacing it.
    _pager->currentCard().shareButton()->on(TouchEvent::CLICK, this, &DetailedResultsView::sharePhoto);

    on(Event::REMOVED_FROM_STAGE, this, &DetailedResultsView::dropScrollController);
}

void DetailedResultsView::open(Sprite& content, double scoreRecapY)
{
    if (std::exchange(_isOpen, true))
        return;
    _scoreRecapY = scoreRecapY;
    if (!parent())
        content.addChild(retain(this));
    setY(scoreRecapY + TITLE_ROOM);
    setVisible(true);
    setTouchable(true);
    // Comes before the scroll controller is made, since the area to scroll depends on the height
    // of the card shown.
    _slider->goToPosition(_slider->currentPosition());
    if (stage())
        enableScrollController();
}

void DetailedResultsView::close()
{
    if (!std::exchange(_isOpen, false))
        return;
    setTouchable(false);
    FrameRateUtil::exitScrolling();
    if (_scrollController) {
        _scrollController->pauseScrolling();
        _scrollController->scrollToTop(true);
    }
    // The panel stays visible while it slides, and listeners to `closed` hear of it only once it
    // is hidden.
    _transition->startAnimation(
        UIUtils::currentHeight() - _scoreRecapY, { { retain(this), SLIDE_OUT_FRAMES } }, [this] {
            setVisible(false);
            closed.dispatch();
        });
}

void DetailedResultsView::showCards()
{
    const auto resultAt
        = [this](int offset) { return _presenter->getResultDataViewModel(_slider->currentPosition() + offset); };
    // A neighbour that comes back null closes that side to swipes. The card must have its new
    // model before it is measured below: a bottom at 700 makes the backing 140 + 700 + 10 = 850
    // high.
    _pager->show(resultAt(-1), resultAt(0), resultAt(1));
    _backing->setHeight(CARDS_Y + _pager->currentCard().bounds().bottom() + BACKING_MARGIN);
    if (_scrollController)
        fitScrollingToCard();
}

void DetailedResultsView::fitScrollingToCard()
{
    _scrollController->setContentRect(scrolledArea());
    // A shorter card can leave the view beyond its end.
    if (parent()->localBounds().bottom() > _scrollController->contentRect().bottom())
        _scrollController->scrollToBottom();
    pinSlider();
}

void DetailedResultsView::sharePhoto()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    const auto result = _presenter->getResultDataViewModel(_slider->currentPosition());
    _presenter->showShareImagePopUp(result->name(), result->wholeImageBitmap(), result->imageUrl(), result->imageId());
}

void DetailedResultsView::enableScrollController()
{
    if (_scrollController) {
        _scrollController->resumeScrolling();
    } else {
        _scrollController = make<ScrollController>();
        _scrollController->horizontalScrollingEnabled = false;
        _scrollController->addScrollControll(retain(parent()), retain(stage()),
            Rect { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() }, scrolledArea(), UIUtils::widthScale());
        _scrollController->scrollPositionChanged.add(this, &DetailedResultsView::pinSlider);
    }
    FrameRateUtil::enterScrolling();
}

// Keeps the content from scrolling vertically during a sideways swipe. A swipe may still end after
// close() has paused the scrolling, and the check for an open panel keeps that from resuming it.
void DetailedResultsView::holdScrolling(bool isHeld)
{
    if (!_scrollController || !_isOpen)
        return;
    if (isHeld)
        _scrollController->pauseScrolling();
    else
        _scrollController->resumeScrolling();
}

void DetailedResultsView::dropScrollController()
{
    // The member is cleared as well, so that enableScrollController() makes a new controller for
    // the next stage instead of resuming this one.
    if (const auto controller = std::exchange(_scrollController, nullptr)) {
        controller->removeScrollControll();
        FrameRateUtil::exitScrolling();
    }
}

Rect DetailedResultsView::scrolledArea() const
{
    // With the recap at 200 and a backing 850 high, the area is 200 + 67 + 850 = 1117 high.
    return { 0, 0, _backing->width(), _scoreRecapY + TITLE_ROOM + _backing->height() };
}

void DetailedResultsView::pinSlider()
{
    // At a scroll position of 80 the slider keeps its y of 0; at 150 it moves down by 40 within
    // the panel, which holds it still on the screen.
    child("slider")->setY(std::max(0.0, _scrollController->scrollPosition().y - SLIDER_TRAVEL));
}

}
