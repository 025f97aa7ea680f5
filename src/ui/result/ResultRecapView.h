#pragma once

#include "platform/symbols/MovieClip.h"
#include "ui/toolkit/ElementTransitionAnimation.h"

namespace ombrix {

class QuizViewDataModel;

/// The result screen's footer: clouds, what was played, and the Details and Continue buttons.
class ResultRecapView final : public MovieClip {
public:
    explicit ResultRecapView(Ref<const QuizViewDataModel> quiz);

    /// Has the clouds pictured ahead at that scale, for as long as the asker lives.
    static void prepareClouds(const Owner& asker, double scale);

    Ref<MovieClip> detailButton() const { return clip("detailButton"); }
    Ref<MovieClip> continueButton() const { return clip("continueButton"); }

    // The footer starts in one of these layouts. Both put the information out of sight.

    void convertToHighCloudOnly();
    void convertToLowClouds();

    // The slides. A signal follows the end of the one above it.

    void moveUpClouds();
    Signal<> cloudsRaised;

    void makeInfoAppear();
    Signal<> infoAppeared;

    /// Sends everything down out of sight. The buttons take no taps until convertToResult() has brought them back.
    void animate();
    Signal<> slidOut;

    void convertToResult();

private:
    void init() override;
    void lower(std::initializer_list<std::string_view> items, double distance);

    Ref<const QuizViewDataModel> _quiz;
    /// Two, since a button answers while it is still arriving.
    ElementTransitionAnimation _arrival;
    ElementTransitionAnimation _departure;
};

}
