#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class ElementTransitionAnimation;
class QuizViewDataModel;

/// The result screen's footer: clouds, what was played, and the Details and Continue buttons.
class ResultRecapView final : public MovieClip {
public:
    explicit ResultRecapView(Ref<const QuizViewDataModel> quiz);

    Ref<MovieClip> detailButton() const { return clip("detailButton"); }
    Ref<MovieClip> continueButton() const { return clip("continueButton"); }

    // The footer starts in one of these layouts. Both put the information out of sight.

    void convertToHighCloudOnly();
    void convertToLowClouds();

    // Each slide ends with the signal below it.

    void moveUpClouds();
    Signal<> cloudsRaised;

    void makeInfoAppear();
    Signal<> infoAppeared;

    /// Sends everything down out of sight. The buttons take no taps until convertToResult() has brought them back.
    void animate();
    Signal<> slidOut;

    void convertToResult();
    Signal<> slidBack;

private:
    using Items = std::vector<Ref<DisplayObject>>;

    void init() override;
    Items clouds() const;
    /// The flag, the icon and their caption.
    Items topic() const;
    Items information() const;
    Items leavingOrder() const;

    Ref<const QuizViewDataModel> _quiz;
    Ref<MovieClip> _icon;
    /// Two, since a button answers while it is still arriving.
    Ref<ElementTransitionAnimation> _arrival;
    Ref<ElementTransitionAnimation> _departure;
};

}
