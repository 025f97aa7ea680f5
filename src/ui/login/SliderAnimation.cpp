/*
 * Moves two pages together, frame by frame, from play() until finish() removes one and hands the
 * other back to use.
 */
#include "ui/login/SliderAnimation.h"

#include "logic/presentation/UIUtils.h"
#include "platform/display/DisplayObject.h"
#include "ui/login/ILoginView.h"

namespace ombrix {

namespace {

constexpr int MAX_FRAME = 16;
constexpr double STEP = UIUtils::DEFAULT_WIDTH / MAX_FRAME;

}

void SliderAnimation::play(Ref<ILoginView> left, Ref<ILoginView> right, Type type)
{
    _left = std::move(left);
    _right = std::move(right);
    _type = type;
    _frame = 0;

    _left->displayObject()->on(Event::FRAME, this, &SliderAnimation::advance);
    _left->freezeStageTexts();
    _right->freezeStageTexts();
    // The right page starts one width away; on the way back it already rests in place and the left
    // one lies outside.
    if (type == LEFT_TO_RIGHT_TYPE)
        _right->displayObject()->moveBy(UIUtils::DEFAULT_WIDTH, 0);
}

void SliderAnimation::advance()
{
    // Sixteen calls move the pages, a width of 640 making 40 a frame, and the seventeenth
    // finishes.
    if (_frame++ == MAX_FRAME)
        return finish();
    for (const auto& page : { _left, _right })
        page->displayObject()->moveBy(-STEP * static_cast<int>(_type), 0);
}

void SliderAnimation::finish()
{
    _left->displayObject()->off(Event::FRAME, this);
    // Both members are emptied before completed is dispatched, so a listener sees isPlaying()
    // false and can start the next slide.
    auto leaving = std::exchange(_left, nullptr);
    auto arriving = std::exchange(_right, nullptr);
    if (_type == RIGHT_TO_LEFT_TYPE)
        std::swap(leaving, arriving);

    leaving->displayObject()->removeFromParent();
    arriving->unfreezeStageTexts();
    arriving->positionTexts();
    completed.dispatch();
}

}
