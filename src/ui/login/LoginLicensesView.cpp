#include "ui/login/LoginLicensesView.h"

#include "logic/constant/GameConstants.h"
#include "logic/presentation/UIUtils.h"
#include "platform/Http.h"
#include "platform/native/HtmlView.h"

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
    once(Event::REMOVED_FROM_STAGE, this, [this] {
        _webView->detach();
        _webView.reset();
    });
}

void LoginLicensesView::addedToStage()
{
    // Unlike the other pages, this one is drawn from its left edge.
    setX((UIUtils::DEFAULT_WIDTH - width()) / 2);

    _webView = make<HtmlView>();
    _webView->setName("legalText");
    const auto transfer = HttpTransport::instance().send({ .url = getUrl() });
    transfer->completed.add(
        this, [this, answer = WeakRef<HttpTransfer>(transfer)] { showText(answer.lock()->body()); });
}

void LoginLicensesView::showText(std::string_view html)
{
    if (_webView) {
        _webView->loadString(html);
        _webView->attach();
    }
}

void LoginLicensesView::freezeStageTexts()
{
    if (_webView)
        _webView->detach();
}

void LoginLicensesView::positionTexts()
{
    if (!_webView)
        return;
    const Point topLeft = localToGlobal(TOP_LEFT_INSET);
    const Point bottomRight = localToGlobal(Point { width(), height() } - BOTTOM_RIGHT_INSET);
    _webView->setViewport(Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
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
