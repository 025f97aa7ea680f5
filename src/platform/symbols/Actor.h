#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/symbols/format/Timeline.h"

namespace ombrix {

/// Makes the display object of one layer, and moves it along the layer's keys for as long as its span lasts.
/// A property that code has changed belongs to code from then on: the keys leave it alone.
class Actor {
public:
    Actor(const Layer& layer, int frame);

    const Ref<DisplayObject>& object() const { return _object; }
    void show(int frame);

private:
    Ref<DisplayObject> create(const FigureDesign& figure, int frame);
    Ref<DisplayObject> create(const TextDesign& text, int frame);
    Ref<DisplayObject> create(const ArtDesign& art, int frame) const;
    Ref<DisplayObject> create(const Ref<const Timeline>& timeline, int frame) const;

    void showContent(int frame);
    void showPose(int frame);

    const Layer& _layer;
    Ref<DisplayObject> _object;
    bool _moves;
    Point _center; ///< What effects scale about.
    double _textDrop = 0; ///< Centres fixed words that do not fill their box.

    // What the keys last gave.
    int _drawnFrame = 0; ///< Of a figure.
    Pose _pose;
    std::optional<Tint> _tint;
    Color _textColor = 0;
};

}
