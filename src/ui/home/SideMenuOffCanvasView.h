#pragma once

#include "platform/Timer.h"
#include "platform/symbols/MovieClip.h"
#include "ui/home/SideMenuPresenter.h"
#include "ui/home/SidewaysSlide.h"

namespace ombrix {

class ScrollController;

/// The menu that lies under the home screen's left edge, with the countdown to the end of the week.
class SideMenuOffCanvasView : public MovieClip {
public:
    SideMenuOffCanvasView();

    /// Slides the targets aside by the menu's width, and pauses the scroller, which may be null.
    void open(const SidewaysSlide::Targets& targets, const Ref<ScrollController>& scrollController);
    void close(const SidewaysSlide::Targets& targets, const Ref<ScrollController>& scrollController);

private:
    void init() override;
    void setTexts();
    void updateCountdown();

    SideMenuPresenter _presenter;
    SidewaysSlide _slider;
    Timer _countdown { 1000 };
    bool _isOpen = false;
};

}
