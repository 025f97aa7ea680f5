#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class TypeSelectionPresenter;

/// The find-opponent screen, where a new match begins. It only holds the page that its presenter has on top.
class TypeSelectionScreen final : public Sprite {
private:
    void init() override;

    Ref<TypeSelectionPresenter> _presenter;
};

}
