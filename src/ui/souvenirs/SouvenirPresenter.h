#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace ombrix {

class SouvenirViewModel;
struct Souvenir;

/// Serves the player's souvenir grid, its detail overlay and the toast of a tier just won.
class SouvenirPresenter : public Owner {
public:
    using Models = std::vector<Ref<SouvenirViewModel>>;
    using Dismiss = std::function<void()>;

    /// The screen names the overlay that a tap on a cell opens, made with (model, dismiss), and where it goes.
    template<class Overlay>
    void registerOverlayClass(const Ref<Sprite>& container)
    {
        _makeOverlay = [](Ref<SouvenirViewModel> model, Dismiss dismiss) {
            return make<Overlay>(std::move(model), std::move(dismiss));
        };
        _container = container;
    }

    /// One for each souvenir of the table, in its order, as they stand now. The player's own first awards the tiers
    /// that are due, each with its toast.
    virtual Models getSouvenirs();

    void showOverlay(const Ref<SouvenirViewModel>& model, Dismiss dismiss);

    /// The souvenir that won a tier last, as the toast shows it: no tier counted, complete. Null before the first.
    Ref<SouvenirViewModel> getPingSouvenir() const;
    /// The same souvenir with the tiers that the player really holds, for the game service.
    Ref<SouvenirViewModel> getPingSouvenirProgress();

    /// Clears the marks of new souvenirs and goes back to the player's profile, or home.
    virtual void back();

protected:
    /// Tiers count from the first one, without a gap; the completion is that of the first one missing.
    Ref<SouvenirViewModel> modelOf(const Souvenir& souvenir, const std::vector<std::string>& obtained, bool isOpponent);

private:
    std::function<Ref<DisplayObject>(Ref<SouvenirViewModel>, Dismiss)> _makeOverlay;
    WeakRef<Sprite> _container;
};

/// Serves the grid of the opponent whose profile is on show, by that opponent's progress.
class OpponentSouvenirPresenter final : public SouvenirPresenter {
public:
    std::string getOpponentName() const;

    Models getSouvenirs() override;
    /// Back to the opponent's profile. The player's marks stay.
    void back() override;
};

}
