/*
 * Gives the pages their common header, sheet and way back. A tap on the header's back zone, or a
 * call of _backCallback, ends in back(), which a page may override. A page calls drawSheet() from
 * its drawContent() to get the container and a sheet in it.
 */
#include "ui/opponents/TypeSelectionView.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"
#include "ui/opponents/RootTypeSelectionView.h"
#include "ui/opponents/TypeSelectionPresenter.h"

namespace ombrix {

namespace {

constexpr Point HEADER_POSITION { 40, 25 };
constexpr double BACK_ZONE = 120;
constexpr double SHEET_GAP = 20;

}

// The title id is kept as a pointer, so it must outlive the page; string literals do.
TypeSelectionView::TypeSelectionView(TypeSelectionPresenter& presenter, const char* titleId)
    : _presenter(presenter)
    , _titleId(titleId)
{
    _enableScrollCreation = false;
    // back() is virtual and is resolved when the callback runs, so a page's override is the one
    // called.
    _backCallback = [this] { back(); };
}

void TypeSelectionView::createHeader()
{
    _header = make<MovieClip>("typeSelection.HeaderDestination");
    _header->setScale(_currentScale);
    _header->setPosition(HEADER_POSITION.x, HEADER_POSITION.y);
    _header->setTouchChildren(false);
    _header->on(TouchEvent::CLICK, this, &TypeSelectionView::onHeaderTapped);
    TranslationManager::setText(_header->textField("findOpponent"), _titleId);
}

Ref<MovieClip> TypeSelectionView::drawSheet(std::string_view symbol)
{
    BaseScreen::drawContent();
    _container->setY(headerBottom() + SHEET_GAP);
    const auto sheet = _container->add<MovieClip>(symbol);
    sheet->setX(MIDDLE);
    sheet->child("background")->setHeight(UIUtils::currentHeight() / _currentScale);
    return sheet;
}

void TypeSelectionView::onHeaderTapped(const TouchEvent& touch)
{
    if (isOnBackArrow(touch.localPoint().x)) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        back();
    }
}

bool TypeSelectionView::isOnBackArrow(double x) const
{
    // At a scale of 1.5 the zone ends at x = 180.
    return x < BACK_ZONE * _currentScale;
}

void TypeSelectionView::back()
{
    _presenter.dropView();
    _presenter.pushView<RootTypeSelectionView>();
}

}
