/*
 * Draws one destination as a tile, in two forms that share the same drawing code. The live view
 * fills itself when it first reaches the stage, and later plays the unwrapping frame by frame. The
 * bitmap form has a view draw itself off stage, takes a snapshot, adopts the name field and the
 * cover, and lets the view go. In both, a null cover means that there is nothing to unwrap.
 */
#include "ui/selection/DestinationElementView.h"

#include "logic/model/LevelThresholds.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "ui/common/DestinationViewModel.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double LONG_NAME_SHRINK = 6;
constexpr double COVER_RISE = 6;
constexpr double PRESSED_ALPHA = 0.8;

constexpr int LAST_SQUEEZE_FRAME = 2;
constexpr int LAST_BURST_FRAME = 8;
constexpr double SQUEEZE_STEP = 0.08;
constexpr double BURST_STEP = 0.13;
constexpr double FADE_STEP = 0.17;

void addPressLook(const Ref<Sprite>& tile)
{
    UIButtonUtils::registerSpriteWithCallbacks(
        tile, tile.get(), [](TouchEvent& touch) { touch.currentTarget().setAlpha(PRESSED_ALPHA); },
        [](TouchEvent& touch) { touch.currentTarget().setAlpha(1); });
}

}

DestinationElementView::DestinationElementView(Ref<DestinationViewModel> model)
    : MovieClip("destination.DestinationItem")
    , _model(std::move(model))
{
}

void DestinationElementView::init()
{
    MovieClip::init();
    // Only the first arrival draws. Drawing again on a later one would add a second flag, and a
    // second cover to a new destination.
    once(Event::ADDED_TO_STAGE, this, [this] {
        draw();
        drawNew();
    });
}

void DestinationElementView::draw()
{
    const auto country = textField("country");
    FontManager::setFormatedText(country, _model->name());
    if (country->textWidth() > country->width())
        country->restyle({ .size = country->defaultFormat().size - LONG_NAME_SHRINK });

    const auto illustration = clip("illustration");
    // An icon without a frame of its own falls back to frame 1.
    illustration->gotoAndStop(illustration->frameOf(_model->iconName()).value_or(1));
    child("flagContainer")->addChild(UIUtils::createDestinationFlag(_model->iconName()));

    const int level = _model->level();
    TranslationManager::setText(textField("levelUp"), "LEVEL_LABEL");
    textField("levelNumber")->setText(std::to_string(level));
    clip("levelCircle")->gotoAndStop(LevelThresholds::getTierForLevel(level));
    clip("levelUpProgress")->gotoAndStop(_model->progress());
    drawBadge();
}

void DestinationElementView::drawBadge()
{
    // A new destination hides its badge whatever the count, which is why unwrap() calls this again
    // once the cover is gone.
    const int count = _model->badgeNumber();
    child("badge")->setVisible(count > 0 && !_model->isNew());
    textField("badge.notificationNumber")->setText(std::to_string(count));
}

Ref<MovieClip> DestinationElementView::drawNew()
{
    if (!shouldRevealContent())
        return nullptr;
    _cover = add<MovieClip>("destination.DestinationNewItem");
    // A cover of 200 by 240 lands at (100, 114): half its size, then 6 higher.
    _cover->setPosition(_cover->width() / 2, _cover->height() / 2 - COVER_RISE);
    TranslationManager::setText(_cover->textField("tapOpen"), "TAP_TO_OPEN_LABEL");
    return _cover;
}

bool DestinationElementView::shouldRevealContent() const
{
    return _model->isNew();
}

void DestinationElementView::reveal()
{
    if (_cover)
        on(Event::FRAME, this, &DestinationElementView::unwrap);
}

void DestinationElementView::unwrap()
{
    // From scale 1, frames 1 and 2 squeeze the cover to 0.84, and frames 3 to 8 swell it to 1.62
    // while six steps of 0.17 use up its alpha. Frame 9 stops the listener and removes it.
    ++_unwrapFrame;
    if (_unwrapFrame <= LAST_SQUEEZE_FRAME) {
        _cover->setScale(_cover->scaleX() - SQUEEZE_STEP);
    } else if (_unwrapFrame <= LAST_BURST_FRAME) {
        _cover->setScale(_cover->scaleX() + BURST_STEP);
        _cover->setAlpha(_cover->alpha() - FADE_STEP);
    } else {
        off(Event::FRAME, this, &DestinationElementView::unwrap);
        removeChild(std::exchange(_cover, nullptr));
        drawBadge();
    }
}

DestinationElementBitmap::DestinationElementBitmap(Ref<DestinationElementView> view)
    : _view(std::move(view))
{
}

void DestinationElementBitmap::init()
{
    // The view is not on the stage, so its own drawing has not run. It must be filled before its
    // bounds are measured.
    _view->draw();
    const Rect area = _view->localBounds();
    // The name stays a text above the snapshot: it reads sharp at any scale, and can be found by what it says.
    const auto country = _view->textField("country");
    // Hidden only while the snapshot is drawn, or the name would show twice.
    country->setVisible(false);
    const auto snapshot = BitmapData::forScreen(static_cast<int>(area.width), static_cast<int>(area.height));
    // Moves the top left of the bounds to pixel (0, 0). Bounds that start at (-4, -10) shift
    // everything by (4, 10), and the name and the cover get the same shift to stay aligned.
    snapshot->draw(*_view, Matrix::translation(-area.x, -area.y));
    add<Bitmap>(snapshot);
    addChild(country)->moveBy(-area.x, -area.y);
    country->setVisible(true);

    // Made after the snapshot, so that the cover is not baked into it and can be taken off later.
    _cover = _view->drawNew();
    if (_cover)
        addChild(_cover)->moveBy(-area.x, -area.y);
    _view = nullptr;
    addPressLook(retain(this));
}

void DestinationElementBitmap::reveal()
{
    removeChild(std::exchange(_cover, nullptr));
}

}
