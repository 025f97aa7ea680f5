/*
 * Shows a legal text over the page for as long as the page is on the stage. The text is made when
 * the page is added, hidden by freezeStageTexts() for a slide, and placed by positionTexts() after
 * the slide has ended. A subclass changes only the address, through getUrl().
 */
#include "ui/login/LoginLicensesView.h"

#include "logic/constant/GameConstants.h"
#include "logic/presentation/UIUtils.h"
#include "ui/common/LegalText.h"

namespace ombrix {

namespace {

constexpr Point TOP_LEFT_INSET { 20, 10 };
constexpr Point BOTTOM_RIGHT_INSET { 20, 20 };

}

LoginLicensesView::LoginLicensesView(LoginPresenter& presenter)
    : LoginPage("settings.LicensesSettings", presenter)
{
}

void LoginLicensesView::init()
{
    child("acceptButton")->setVisible(false);
    once(Event::ADDED_TO_STAGE, this, &LoginLicensesView::addedToStage);
    // The member is emptied before close(), so a later freeze or placement finds nothing to act
    // on.
    once(Event::REMOVED_FROM_STAGE, this, [this] { std::exchange(_text, nullptr)->close(); });
}

void LoginLicensesView::addedToStage()
{
    // Unlike the other pages, this one is drawn from its left edge.
    setX((UIUtils::DEFAULT_WIDTH - width()) / 2);

    _text = make<LegalText>(getUrl());
}

void LoginLicensesView::freezeStageTexts()
{
    if (_text)
        _text->hide();
}

void LoginLicensesView::positionTexts()
{
    if (!_text)
        return;
    // Both corners are measured in the page and turned into stage coordinates: a page of 600 by
    // 800 gives (20, 10) and (580, 780).
    const Point topLeft = localToGlobal(TOP_LEFT_INSET);
    const Point bottomRight = localToGlobal(Point { width(), height() } - BOTTOM_RIGHT_INSET);
    _text->setViewport(Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
}

std::string LoginLicensesView::getUrl() const
{
    return GameConstants::TERMS_OF_USE_URL();
}

std::string LoginPrivacyPolicyView::getUrl() const
{
    return GameConstants::PRIVACY_POLICY_URL();
}

}
