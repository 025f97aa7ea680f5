/*
 * Combines a souvenir with a player's progress and derives its text keys and outside ids from the
 * base id. Progress is fixed at construction, while isNew() asks the controller each time.
 */
#include "logic/presentation/SouvenirViewModel.h"

#include "logic/controller/SouvenirController.h"
#include "logic/presentation/TranslationManager.h"

namespace ombrix {

SouvenirViewModel::SouvenirViewModel(Souvenir souvenir, int tiersObtained, int completion)
    : _souvenir(std::move(souvenir))
    , _tiersObtained(tiersObtained)
    , _completion(completion)
{
}

bool SouvenirViewModel::isNew() const
{
    return SouvenirController::instance().getIsSouvenirNew(baseId());
}

// The index counts from 0, so the first tier of "champion" is "champion.0".
std::string SouvenirViewModel::getId(int tierIndex) const
{
    return baseId() + "." + std::to_string(tierIndex);
}

std::string SouvenirViewModel::getAndroidId(int tierIndex) const
{
    // A negative index becomes a huge unsigned one, so the single comparison below rejects it too.
    const auto index = static_cast<std::size_t>(tierIndex);
    return index < _souvenir.androidIds.size() ? _souvenir.androidIds[index] : "";
}

// For "champion" and "_TITLE" the key is "SOUVENIR_champion_TITLE".
std::string SouvenirViewModel::text(const char* suffix) const
{
    return TranslationManager::getText("SOUVENIR_" + baseId() + suffix);
}

}
