/*
 * Fetches the text on init() and loads it into a native view, which is attached only then. A
 * failed fetch leaves a listener for the network's return, which starts the next one. After
 * close() the view is null, and each later step checks for that.
 */
#include "ui/common/LegalText.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/native/HtmlView.h"

namespace ombrix {

namespace {

constexpr auto VIEW_NAME = "legalText";

}

LegalText::LegalText(std::string url)
    : _url(std::move(url))
    , _webView(make<HtmlView>())
{
    _webView->setName(VIEW_NAME);
}

void LegalText::init()
{
    fetch();
}

void LegalText::fetch()
{
    if (_url.empty() || !_webView)
        return;
    const auto transfer = HttpTransport::instance().send({ .url = _url });
    // The transfer owns this callback, so a strong reference to it in here would keep it alive in
    // a cycle.
    transfer->completed.add(this, [this, answer = WeakRef<HttpTransfer>(transfer)] { display(answer.lock()->body()); });
    transfer->failed.add(this, [this](HttpFailure) { Device::instance().onlineChanged.add(this, &LegalText::retry); });
}

void LegalText::retry()
{
    if (!Device::instance().isOnline())
        return;
    // Removed before the new fetch, which adds the listener again if it fails too.
    Device::instance().onlineChanged.remove(this);
    fetch();
}

void LegalText::display(std::string_view html)
{
    if (!_webView)
        return;
    _webView->loadString(html);
    _webView->attach();
}

void LegalText::setViewport(const Rect& viewport)
{
    if (_webView)
        _webView->setViewport(viewport);
}

void LegalText::hide()
{
    if (_webView)
        _webView->detach();
}

void LegalText::close()
{
    if (const auto view = std::exchange(_webView, nullptr))
        view->detach();
}

}
