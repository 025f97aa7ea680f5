/*
 * Shows a legal document by laying a LegalText over the body of the page. drawContent sizes the
 * body, turns its inset edges into global coordinates and hands them over as the viewport, and
 * removedFromStage closes the text again. PrivacyPolicyView reuses all of this and changes just
 * the title and the address.
 */
#include "ui/settings/LicensesSettingsView.h"

#include "logic/constant/GameConstants.h"
#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"
#include "ui/common/LegalText.h"
#include "ui/settings/SettingsPresenter.h"

namespace ombrix {

namespace {

/// Between the body's edges and the text, in design units.
constexpr Point TOP_LEFT_INSET { 20, 10 };
constexpr Point BOTTOM_RIGHT_INSET { 20, 100 };

}

LicensesSettingsView::LicensesSettingsView(SettingsPresenter& presenter)
    : LicensesSettingsView(presenter, "TERMS_OF_SERVICE_LABEL")
{
}

LicensesSettingsView::LicensesSettingsView(SettingsPresenter& presenter, const char* titleId)
    : SettingsView(presenter)
    , _titleId(titleId)
{
    _enableScrollCreation = false;
}

void LicensesSettingsView::createHeader()
{
    _header = makeDefaultHeader(_titleId);
}

void LicensesSettingsView::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());
    const auto body = _container->add<MovieClip>("settings.LicensesSettings");
    body->child("acceptButton")->setVisible(false);
    // Divided by the scale to get design units: a screen of 1920 at scale 2 needs 960. The bounds
    // are read afterwards, so they include this height.
    body->child("background")->setHeight(UIUtils::currentHeight() / _currentScale);

    const Rect edges = body->bounds();
    const Point topLeft = _container->localToGlobal(edges.topLeft() + TOP_LEFT_INSET);
    const Point bottomRight = _container->localToGlobal(Point { edges.right(), edges.bottom() } - BOTTOM_RIGHT_INSET);
    // getUrl is virtual, so it is asked here and not in the constructor, where the base version
    // would still answer.
    _text = make<LegalText>(getUrl());
    _text->setViewport(Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
}

void LicensesSettingsView::removedFromStage()
{
    // Emptying _text first means that a second removal finds nothing left to close.
    if (const auto text = std::exchange(_text, nullptr))
        text->close();
    SettingsView::removedFromStage();
}

void LicensesSettingsView::leave()
{
    presenter().dropView();
}

std::string LicensesSettingsView::getUrl() const
{
    return GameConstants::TERMS_OF_USE_URL();
}

PrivacyPolicyView::PrivacyPolicyView(SettingsPresenter& presenter)
    : LicensesSettingsView(presenter, "PRIVACY_POLICY_LABEL")
{
}

std::string PrivacyPolicyView::getUrl() const
{
    return GameConstants::PRIVACY_POLICY_URL();
}

}
