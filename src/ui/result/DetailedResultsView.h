#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class CardPager;
class ElementTransitionAnimation;
class ResultPresenter;
class ScrollController;
class Slider;

/// The panel of the result screen's detail mode: the answer cards under their slider. It is kept between visits, and
/// opens on the card that was seen last.
class DetailedResultsView final : public MovieClip {
public:
    explicit DetailedResultsView(Ref<ResultPresenter> presenter);

    /// Puts the panel on top of the screen's content, below the title of a score recap at that y. The content scrolls
    /// until the panel closes or leaves the stage.
    void open(Sprite& content, double scoreRecapY);

    /// From open() to close().
    bool isOpen() const { return _isOpen; }

    /// Slides out, and then sends `closed`. Does nothing unless the panel is open.
    void close();
    Signal<> closed;

private:
    void init() override;
    void showCards();
    void sharePhoto();

    void enableScrollController();
    void fitScrollingToCard();
    void holdScrolling(bool isHeld);
    void dropScrollController();
    Rect scrolledArea() const;
    void pinSlider();

    Ref<ResultPresenter> _presenter;
    Ref<Shape> _backing;
    Ref<CardPager> _pager;
    Ref<Slider> _slider;
    Ref<ScrollController> _scrollController;
    Ref<ElementTransitionAnimation> _transition;
    double _scoreRecapY = 0;
    bool _isOpen = false;
};

}
