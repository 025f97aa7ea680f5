/*
 * Hands each press of the back key to a single listener chosen from a shared list. A util enters
 * and leaves that list through addListener() and removeListener(), while the list itself hears the
 * stage's key event. The chosen util stops the event, even if it has no callback.
 */
#include "ui/toolkit/HardwareBackButtonUtil.h"

#include "platform/display/Stage.h"

namespace ombrix {

/// All that listen, the latest last.
class HardwareBackButtonUtil::Listeners : public Singleton<Listeners> {
public:
    void add(const HardwareBackButtonUtil& util)
    {
        // A util already listed keeps its place, so it must be removed and added again to count as
        // the latest.
        if (std::ranges::none_of(_links, [&](const OwnerLink& link) { return link.refersTo(&util); }))
            _links.emplace_back(&util);
    }

    void remove(const HardwareBackButtonUtil& util)
    {
        // Utils that were destroyed without removeListener() are swept out here; until then
        // topmost() passes over them.
        std::erase_if(_links, [&](const OwnerLink& link) { return link.refersTo(&util) || link.isExpired(); });
    }

private:
    void init() override { Stage::instance().on(KeyEvent::DOWN, this, &Listeners::keyDown); }

    Ref<const HardwareBackButtonUtil> topmost() const
    {
        Ref<const HardwareBackButtonUtil> top;
        for (const auto& link : _links) {
            const auto util = std::static_pointer_cast<const HardwareBackButtonUtil>(link.lock());
            if (util && (!top || util->_priority >= top->_priority))
                top = util;
        }
        return top;
    }

    void keyDown(KeyEvent& event) const
    {
        const auto util = topmost();
        if (event.key() != Key::Back || !util)
            return;
        event.preventDefault();
        event.stopImmediatePropagation();
        if (const auto callback = util->_callback)
            callback();
    }

    std::vector<OwnerLink> _links;
};

HardwareBackButtonUtil::HardwareBackButtonUtil(std::function<void()> callback, int priority)
    : _callback(std::move(callback))
    , _priority(priority)
{
}

void HardwareBackButtonUtil::addListener()
{
    Listeners::instance().add(*this);
}

void HardwareBackButtonUtil::removeListener()
{
    Listeners::instance().remove(*this);
}

}
