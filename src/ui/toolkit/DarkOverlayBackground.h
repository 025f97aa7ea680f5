#pragma once

#include "base/Future.h"
#include "platform/display/Sprite.h"

namespace ombrix {

/// The black veil under an overlay, as large as the screen. A touch on it counts as one on its parent.
///
/// Both animations return one future, which completes with the veil's parent when it has faded out. It never completes
/// for a veil that leaves the stage before that.
class DarkOverlayBackground : public Shape {
public:
    DarkOverlayBackground();

    Future<Ref<Sprite>> playAnimation();
    Future<Ref<Sprite>> exitAnimation();

private:
    void fadeIn();
    void fadeOut();
    void abandon();

    TriggerFuture<Ref<Sprite>> _future;
};

}
