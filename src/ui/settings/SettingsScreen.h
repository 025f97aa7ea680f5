#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class SettingsPresenter;

/// The settings, a stack of pages over the root list. It only holds the pages that its presenter shows.
class SettingsScreen final : public Sprite {
private:
    void init() override;

    Ref<SettingsPresenter> _presenter;
};

}
