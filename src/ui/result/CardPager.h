#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class AnswerCardView;
class ResultDataViewModel;

/// An answer card between its two neighbours, which lie off screen until a sideways swipe pulls one in. The pager only
/// moves the three cards: its owner answers `settled` with the next show().
class CardPager final : public Sprite {
public:
    using Model = Ref<const ResultDataViewModel>;

    static constexpr double CARD_WIDTH = 640;

    /// Takes the swipes that begin anywhere on `area`.
    void followTouchesOn(Sprite& area);

    /// Puts the cards in their places. No swipe leads towards a neighbour that is null.
    void show(Model previous, Model current, Model next);

    AnswerCardView& currentCard() const { return *_current; }

    /// True when a touch has turned out to be a swipe, and false when that swipe ends.
    Signal<bool> swipingChanged;

    /// The cards have come to rest on the previous card (-1), the same one (0) or the next (1).
    Signal<int> settled;

private:
    enum class State { Resting, Touched, Swiping, Snapping };

    struct Sample {
        double x;
        double time;
    };

    void init() override;

    void touchDown(const TouchEvent& touch);
    void touchMove(const TouchEvent& touch);
    void touchOut(const TouchEvent& touch);
    void release();
    void blockClick(TouchEvent& touch) const;

    void pullCards(double offset);
    void placeCards(double currentX);
    /// In pixels a millisecond.
    double releaseSpeed() const;
    int chosenDirection() const;
    bool hasNeighbour(int direction) const { return direction < 0 ? _hasPrevious : _hasNext; }
    AnswerCardView& neighbour(int direction) const { return direction < 0 ? *_previous : *_next; }

    void startSnap(int direction);
    void snapFrame();

    Ref<AnswerCardView> _previous;
    Ref<AnswerCardView> _current;
    Ref<AnswerCardView> _next;
    bool _hasPrevious = false;
    bool _hasNext = false;

    State _state = State::Resting;
    Point _touchPoint;
    std::vector<Sample> _samples;
    bool _hasDragged = false;

    int _snapDirection = 0;
    int _snapFramesLeft = 0;
    double _snapStep = 0;
};

}
