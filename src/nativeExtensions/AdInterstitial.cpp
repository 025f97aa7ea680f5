/*
 * Turns the status codes of one full-screen advertisement into two futures, one for loading and
 * one for closing. Call load, wait for it or ask isReady, then call show. The loading future can
 * be renewed, but the closing one is not, so an object serves for one showing.
 */
#include "nativeExtensions/AdInterstitial.h"

#include "platform/Extensions.h"

namespace ombrix {

namespace ads = extension::ads;

AdInterstitial::AdInterstitial(const std::string& unitId)
    : _extension(ads::ID, ads::INTERSTITIAL_CONTEXT)
{
    _extension.status.add(this, &AdInterstitial::onStatus);
    _extension.call(ads::CREATE_INTERSTITIAL, unitId);
}

AdInterstitial::~AdInterstitial()
{
    // Callers may hold these futures longer than this object lives, so they are given up with a
    // reason.
    _load.abandon("an advertisement that is disposed of before it loads never will");
    _closed.abandon("an advertisement that is disposed of is never closed");
}

Future<Unit> AdInterstitial::load()
{
    // A finished attempt gets a new future; a call during a running one shares the future already
    // handed out.
    if (_load.isComplete())
        _load = TriggerFuture<Unit>();
    _extension.call(ads::LOAD);
    return _load;
}

bool AdInterstitial::isReady() const
{
    return isTruthy(_extension.call(ads::IS_READY));
}

Future<Unit> AdInterstitial::show()
{
    // Set before the call, since onStatus ignores CLOSED without it. It is not reset after
    // closing.
    _isShowing = true;
    _extension.call(ads::SHOW);
    return _closed;
}

void AdInterstitial::onStatus(const std::string& code, const std::string&)
{
    if (code == ads::LOADED)
        _load.complete();
    else if (code == ads::LOADING_FAILED)
        _load.fail();
    else if (code == ads::CLOSED && _isShowing)
        _closed.complete();
}

}
