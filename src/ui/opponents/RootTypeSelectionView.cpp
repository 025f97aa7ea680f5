/*
 * Lays out the page of buttons and sends each tap to the presenter. drawContent() places the card,
 * the buttons and sometimes a horizon one screen height too low and collects them in `entrance`,
 * which the animation then lifts into place. A tap goes through choose(), which asks about the
 * match limit before it opens a page or starts a search.
 */
#include "ui/opponents/RootTypeSelectionView.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/opponents/EmailTypeSelectionView.h"
#include "ui/opponents/NearbyFriendTypeSelectionView.h"
#include "ui/opponents/TypeSelectionPresenter.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double CARD_GAP = 25;
constexpr int CARD_FRAMES = 10;
constexpr double FIRST_BUTTON_Y = 110;
constexpr double ENTRANCE_DISTANCE = UIUtils::DEFAULT_HEIGHT;
constexpr double UNAVAILABLE_ALPHA = 0.5;

}

RootTypeSelectionView::RootTypeSelectionView(TypeSelectionPresenter& presenter)
    : TypeSelectionView(presenter, "FIND_OPPONENT_TITLE")
{
}

void RootTypeSelectionView::drawContent()
{
    // Makes _container, which the lines below place and fill.
    BaseScreen::drawContent();
    _container->setY(headerBottom() + CARD_GAP);

    const auto card = addWaiting("typeSelection.CardBackgound", 0);
    // The screen's height in the container's units: 1920 at a scale of 1.5 gives 1280.
    card->setHeight(UIUtils::currentHeight() / UIUtils::currentScale());
    std::vector<ElementTransitionAnimation::Slide> entrance { { card, CARD_FRAMES } };
    // It takes the room that the buttons leave on a tall screen, and is made only there: its art, hidden, would still
    // be drawn ahead.
    if (!presenter().canDisplayiOSConnect() && UIUtils::currentHeight() / _currentScale > UIUtils::DEFAULT_HEIGHT) {
        // Its y is the foot of the screen as seen from the container: with a height of 1280, a
        // container at 100 and a scale of 1, that is 1180.
        entrance.push_back(
            { addWaiting("typeSelection.Horizon", (UIUtils::currentHeight() - _container->y()) / _currentScale),
                CARD_FRAMES });
    }
    drawButtons(entrance);
    // Takes back exactly the distance that addWaiting() added, so the two must stay equal.
    _entrance.startAnimation(-ENTRANCE_DISTANCE, entrance);
}

Ref<MovieClip> RootTypeSelectionView::addWaiting(std::string_view symbol, double y)
{
    const auto clip = _container->add<MovieClip>(symbol);
    clip->setPosition(MIDDLE, y + ENTRANCE_DISTANCE);
    return clip;
}

void RootTypeSelectionView::drawButtons(std::vector<ElementTransitionAnimation::Slide>& entrance)
{
    // The order here is the order down the page. Each delay is 4 more than the last while the
    // frames shrink or stay equal, so the buttons set off in turn and none takes longer than the
    // one before.
    static constexpr struct {
        Kind kind;
        const char* symbol;
        const char* label;
        const char* textId;
        double gapBelow;
        int frames;
        int delay;
    } BUTTONS[] = {
        { Kind::Facebook, "typeSelection.FacebookButton", "facebookFriends", "FACEBOOK_FRIENDS_LABEL", 10, 12, 0 },
        { Kind::Contacts, "typeSelection.ParlendoButton", "parlendoFriends", "KIV_CONTACTS_LABEL", 20, 10, 4 },
        { Kind::Email, "typeSelection.EmailUsernameButton", "emailUsername", "EMAIL_USERNAME_LABEL", 20, 8, 8 },
        { Kind::Random, "typeSelection.RandomOpponentButton", "randomOpponent", "RANDOM_LABEL", 20, 6, 12 },
        { Kind::Nearby, "typeSelection.MultiPeerConnectButton", "multiPeer", "MULTIPEER_BUTTON_LABEL", 0, 6, 16 },
    };

    double y = FIRST_BUTTON_Y;
    for (const auto& entry : BUTTONS) {
        const auto button = addWaiting(entry.symbol, y);
        TranslationManager::setText(button->textField(entry.label), entry.textId);
        UIButtonUtils::registerButton(button);
        button->on(TouchEvent::CLICK, this, [this, kind = entry.kind] { choose(kind); });
        if (entry.kind == Kind::Facebook)
            drawFacebookState(*button);
        else if (entry.kind == Kind::Nearby)
            drawNearbyState(*button, y);
        entrance.push_back({ button, entry.frames, entry.delay });
        // A first button 80 high would put the second at 110 + 80 + 10 = 200.
        y += button->height() + entry.gapBelow;
    }
}

void RootTypeSelectionView::drawFacebookState(MovieClip& button) const
{
    const auto newFriends = presenter().getNotificationNewBadgesCount();
    button.child("notifBadge")->setVisible(newFriends > 0);
    button.textField("notifBadge.notificationNumber")->setText(std::to_string(newFriends));
    if (!presenter().hasFacebookEnabled()) {
        button.setAlpha(UNAVAILABLE_ALPHA);
        button.setTouchable(false);
    }
}

void RootTypeSelectionView::drawNearbyState(MovieClip& button, double y)
{
    // The explanation stands in its final place from the start, as it takes no part in the
    // entrance. `y` is passed in since button.y() is still a screen too low.
    if (presenter().canDisplayiOSConnect())
        _container->add<MovieClip>("typeSelection.NearbyExplanation")->setPosition(MIDDLE, y + button.height() / 2);
    else
        button.setVisible(false);
}

void RootTypeSelectionView::choose(Kind kind)
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    // Asking has a side effect, the refusal's pop-up, so only the one limit that fits the kind is
    // asked.
    if (!(kind == Kind::Facebook ? presenter().canCreateFacebookGame() : presenter().canCreateGame()))
        return;

    switch (kind) {
    case Kind::Facebook:
        return presenter().selectFacebookType();
    case Kind::Contacts:
        return presenter().selectParlendoUser();
    case Kind::Email:
        return presenter().pushView<EmailTypeSelectionView>();
    case Kind::Random:
        return presenter().selectRandomOpponent();
    case Kind::Nearby:
        return presenter().pushView<NearbyFriendTypeSelectionView>();
    }
}

// Leaves the screen, where the other pages return to a new root page.
void RootTypeSelectionView::back()
{
    presenter().back();
}

}
