#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class PvpViewModel;

/// The panel that opens under a row: the way to the chat, and the place, category and age of the match's last quiz.
/// It shares its origin with the row.
class PvpDropDownMenuView : public Sprite {
public:
    void show(Ref<PvpViewModel> model);
    /// The panel folds up, which its height() tells.
    void hide();

    /// Whether it is open for this very model.
    bool shouldClose(const Ref<PvpViewModel>& model) const { return _isOpen && _model == model; }
    /// Whether that is the chat button.
    bool checkClickTarget(const DisplayObject& target) const;

private:
    void init() override;
    void startAnimation();

    void drawChatButton();
    void drawTimeAgo();
    void drawDestination();
    void drawCategory();
    void drawExpiry();
    void placeFlag();
    void placeIcon();

    Ref<MovieClip> _clip;
    Ref<PvpViewModel> _model;
    bool _isOpen = false;
};

}
