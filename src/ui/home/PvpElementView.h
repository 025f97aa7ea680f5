#pragma once

#include "platform/Timer.h"
#include "platform/symbols/MovieClip.h"
#include "ui/home/SidewaysSlide.h"

namespace ombrix {

class MockupRoundedMaskedPicture;
class PvpViewModel;

/// One row of the match list, with its origin at the middle of its top edge. It takes touches as a whole, and leaves
/// their meaning to the list.
class PvpElementView : public Sprite {
public:
    static constexpr double HEIGHT = 113;

    // What state() answers besides the states of a match.
    static constexpr auto DELETE = "DELETE_MODE";
    static constexpr auto GAME_OVER = "GAME_OVER_MODE";
    static constexpr auto BLOCKED = "BLOCKED_MODE";

    /// The row's index for the presenter.
    int listPosition() const { return _listPosition; }
    void setListPosition(int position) { _listPosition = position; }

    /// Draws the row. Its nudge and its delete mode last for as long as the opponent stays the same.
    void setModel(Ref<PvpViewModel> model);

    /// What the row shows: after a day without a move, an opponent's turn is one to nudge.
    std::string state() const;

    /// A slide to the left uncovers the delete button, and one to the right covers it. An ended row stays in place.
    void toggleDelete(bool rightToLeftDirection);
    void nudge();

    /// The pressed look of the row's button, for a finger at that x.
    void overButton(double x);
    void outButton();

    /// Returns whether that has stopped a warning of the match's expiry.
    bool openDropDown();
    void closeDropDown();

private:
    enum class Control { None, Play, Nudge, TheirTurn };

    void init() override;
    void replaceClip();
    void leaveDeleteModeAtOnce();

    /// state(), as if the delete button were covered.
    std::string turnState() const;
    Control dueControl() const;
    static Ref<DisplayObject> makeControl(Control kind);

    void draw();
    void drawControl();
    void drawMarks();
    void drawPicture();
    void awaitBot();

    Ref<PvpViewModel> _model;
    std::string _opponentId;
    int _listPosition = 0;
    bool _isEnded = false;
    bool _isInDeleteMode = false;
    bool _isNudged = false;

    Ref<MovieClip> _clip;
    Ref<MockupRoundedMaskedPicture> _picture;
    Ref<DisplayObject> _control;
    Control _controlKind = Control::None;
    Ref<MovieClip> _deleteButton;
    SidewaysSlide _slider;
    DelayedCall _botTimer;
};

}
