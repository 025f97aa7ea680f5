#pragma once

#include "base/Owner.h"

#include <string>

namespace ombrix {

/// Carries out the answers of the rate screen, and leads back to where it was opened.
class RateAppPresenter : public Owner {
public:
    explicit RateAppPresenter(bool isFromSetting);

    /// Posts the stars and the text, without waiting for the answer.
    void sendFeedback(int stars, const std::string& text);
    /// The player has rated the game in the store: the prompt does not come back.
    void registerAnswer();
    /// To the settings, or on from between two turns.
    void close();

private:
    bool _isFromSetting;
};

}
