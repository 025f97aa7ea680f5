#pragma once

#include "base/Json.h"
#include "base/Scope.h"

namespace ombrix {

/// The schedule that says which interstitial, if any, follows a turn.
class InsterstitialDataProxy : public Singleton<InsterstitialDataProxy> {
public:
    /// Replaces the schedule.
    void ingestData(const Json& data);

    /// For the player's opportunity of that number, from 0. Empty when there is nothing to show.
    std::string getInterstitialNameForCount(int count) const;

    /// The condition "challenge" holds from the second victory until the player has answered the rate screen. Both are
    /// noted on the device, for each player.
    void registerUserVictory();
    void registerHasSeenInterstitial();

private:
    struct InterstitalData {
        static InterstitalData read(const Json& entry);

        /// As a start entry: its name, or a fallback when its condition does not hold.
        std::string chooseName() const;
        /// As a period entry.
        bool recursAt(int count) const;

        std::string name;
        std::string condition;
        std::string fallback;
        std::string fallback2;
        int period = 0;
        int offset = 0;
    };

    /// One for each of the first opportunities.
    std::vector<InterstitalData> _start;
    /// For all later ones; the first that matches wins.
    std::vector<InterstitalData> _period;
};

}
