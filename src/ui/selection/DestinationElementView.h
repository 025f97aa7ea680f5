#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class DestinationViewModel;

/// A tile of the destination grid. A new destination lies wrapped under a cover until reveal().
class DestinationElementView : public MovieClip {
public:
    explicit DestinationElementView(Ref<DestinationViewModel> model);

    /// Fills the tile. Both this and drawNew() run by themselves when it first reaches the stage.
    void draw();
    /// Adds the cover; null for a destination that is not new.
    Ref<MovieClip> drawNew();

    bool shouldRevealContent() const;
    /// The cover squeezes, bursts and fades.
    void reveal();

private:
    void init() override;
    void drawBadge();
    void unwrap();

    Ref<DestinationViewModel> _model;
    Ref<MovieClip> _cover;
    int _unwrapFrame = 0;
};

/// Android's tile: a snapshot of the view, which scrolls faster there, under the same cover.
class DestinationElementBitmap : public Sprite {
public:
    explicit DestinationElementBitmap(Ref<DestinationElementView> view);

    /// The cover goes at once.
    void reveal();

private:
    void init() override;

    /// Until the snapshot has been taken.
    Ref<DestinationElementView> _view;
    Ref<MovieClip> _cover;
};

}
