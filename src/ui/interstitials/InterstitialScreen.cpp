/*
 * Chooses what stands between two turns and shows it. The id is looked up in a table of pages, and
 * one that is not found there brings an advertisement. Where there is nothing to show, control
 * passes to leadOn() at once; an advertisement calls it with its result, and a page that is shown
 * leads on by itself.
 */
#include "ui/interstitials/InterstitialScreen.h"

#include "logic/Game.h"
#include "logic/controller/InterstitialController.h"
#include "logic/manager/IAdManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/home/PvpScreen.h"
#include "ui/interstitials/PlusVersionInterstitialView.h"
#include "ui/interstitials/SuggestedCategoryInterstitial.h"
#include "ui/interstitials/TemplateInterstitialView.h"
#include "ui/interstitials/TemplateInviteInterstitialView.h"

#include <algorithm>

namespace ombrix {

namespace {

// Gives the page types builders of one signature, so that plain function pointers to them fit into
// a constant table.
template<class Page>
Ref<Sprite> build()
{
    return make<Page>();
}

struct PageEntry {
    std::string_view id;
    Ref<Sprite> (*build)();
};

// A page can be reached only by an id in this table. The last entry goes through a factory of its
// own, and showPage() copes with a null from it.
constexpr PageEntry PAGES[] = {
    { "tip1", &build<Tip1InterstitialView> },
    { "tip2", &build<Tip2InterstitialView> },
    { "tip3", &build<Tip3InterstitialView> },
    { "connect", &build<ConnectFacebookInterstitialView> },
    { "likeUs", &build<LikeFacebookInterstitialView> },
    { "followUs", &build<FollowUsOnTwitterInterstitialView> },
    { "premium", &build<PlusVersionInterstitialView> },
    { "invite1", &build<Invite1InterstitialView> },
    { "invite2", &build<Invite2InterstitialView> },
    { "invite3", &build<Invite3InterstitialView> },
    { "invite4", &build<Invite4InterstitialView> },
    { "suggestedCategory", []() -> Ref<Sprite> { return SuggestedCategoryInterstitial::create(); } },
};

void leadOn()
{
    InterstitialController::instance().showScreenAfterInterstitial();
}

void showAdvertisement()
{
    // The ad manager may be missing, and then the game goes on at once. leadOn() is a free
    // function, so the callback does not depend on this screen still being there.
    if (const auto& ads = Game::instance().natives().adManager)
        ads->showInterstitial().onResult(&leadOn);
    else
        leadOn();
}

}

InterstitialScreen::InterstitialScreen(std::string interstitialId)
    : _interstitialId(std::move(interstitialId))
{
    _enableScrollCreation = false;
}

void InterstitialScreen::draw()
{
    // The home most often follows, whose pictures the screen before has had made: they are kept through this one.
    PvpScreen::preparePictures(*this);
    // Tested before the table, so the edition without ads skips the pages too, tips included.
    if (!Game::config().HAS_AD)
        leadOn();
    else if (const auto* entry = std::ranges::find(PAGES, _interstitialId, &PageEntry::id); entry != std::end(PAGES))
        showPage(entry->build());
    else
        showAdvertisement();
}

void InterstitialScreen::showPage(const Ref<Sprite>& page)
{
    // Without a page there would be nothing on the screen to lead the player on.
    if (!page)
        return leadOn();
    page->setScale(_currentScale);
    // At scale 1, a screen 1000 high puts the page at 25, and one 900 high puts it at -25, which
    // cuts the same amount off both ends. The page places its buttons from this y and its scale,
    // so both are set before it is added.
    if (const auto standard = as<InterstitialPage>(page); standard && standard->isCentred())
        page->setY((UIUtils::currentHeight() - InterstitialPage::DESIGN_HEIGHT * _currentScale) / 2);
    addChild(page);
}

}
