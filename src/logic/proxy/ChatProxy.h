#pragma once

#include "base/Scope.h"
#include "logic/model/PollData.h"

#include <map>
#include <optional>
#include <string>

namespace ombrix {

/// Keeps the poll cards that the chat has shown, until the player logs out.
class ChatProxy : public Singleton<ChatProxy> {
public:
    /// The first card for an id stays.
    void addKivCard(const std::string& id, const PollData& pollData) { _kivCards.emplace(id, pollData); }

    std::optional<PollData> getKivCard(const std::string& id) const
    {
        const auto card = _kivCards.find(id);
        return card == _kivCards.end() ? std::nullopt : std::optional(card->second);
    }

    void clean() { _kivCards.clear(); }

private:
    std::map<std::string, PollData> _kivCards;
};

}
