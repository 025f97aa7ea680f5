#pragma once

#include "base/Owner.h"
#include "logic/constant/SouvenirConstants.h"

namespace ombrix {

/// A souvenir and how far a player had got with it when this was made. Its texts follow the current language.
class SouvenirViewModel : public Owner {
public:
    SouvenirViewModel(Souvenir souvenir, int tiersObtained, int completion);

    const std::string& baseId() const { return _souvenir.id; }
    int numberTrophies() const { return _souvenir.tierCount(); }
    /// Counted from the first tier, without a gap.
    int numberTrophiesObtained() const { return _tiersObtained; }
    /// In whole percent, toward the first missing tier; 0 when none is missing.
    int percentageCompletion() const { return _completion; }

    std::string title() const { return text("_TITLE"); }
    /// For while a tier is missing.
    std::string description() const { return text("_DESC"); }
    /// For once every tier is won.
    std::string unlockedDescription() const { return text("_UNLOCK_DESC"); }

    /// Whether it has gained a tier that the player has not looked at.
    bool isNew() const;

    /// How a tier is named outside the game: "champion.1". The player's progress uses Souvenir::tierKey().
    std::string getId(int tierIndex) const;
    /// Empty for a tier that the Android game service does not know.
    std::string getAndroidId(int tierIndex) const;

private:
    std::string text(const char* suffix) const;

    Souvenir _souvenir;
    int _tiersObtained;
    int _completion;
};

}
