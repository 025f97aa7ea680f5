#pragma once

#include "ui/profile/ProfileScreen.h"

namespace ombrix {

class OpponentProfilePresenter;

/// Another user's profile: the own profile's sections filled from that user's data, a link to the chat with them, and
/// a menu that blocks them, and reports them if the player wishes, or unblocks them. It takes no tap before its
/// entrance has played, and redraws its sections as the user's data arrives.
class OpponentProfileScreen : public ProfileScreen {
public:
    OpponentProfileScreen();

private:
    explicit OpponentProfileScreen(Ref<OpponentProfilePresenter> presenter);

    void drawOffCanvas() override { }
    void drawProfile() override;
    void removedFromStage() override;
    void handleHeaderClick(const TouchEvent& touch) override;

    void drawTextsAndMenu();
    void drawChatLink();
    void endEntrance();
    void writeMenuTexts();
    void redrawOpponentData();

    void onPageTapped(const TouchEvent& touch);
    void onPagePressed(const TouchEvent& touch);
    bool isMenuOpen() const;
    void toggleMenu();

    Ref<OpponentProfilePresenter> _opponentPresenter;
};

}
