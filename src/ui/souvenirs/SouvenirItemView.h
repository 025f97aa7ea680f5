#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class SouvenirViewModel;

/// A cell of a souvenir grid: the picture, the title and a trophy for each tier. It takes taps as a whole.
class SouvenirItemView final : public MovieClip {
public:
    static constexpr double NEW_BADGE_X = 147;

    explicit SouvenirItemView(Ref<SouvenirViewModel> model);

    const Ref<SouvenirViewModel>& model() const { return _model; }

private:
    void init() override;
    void showPressed(bool isPressed);

    Ref<SouvenirViewModel> _model;
};

/// What the cell, the detail card and the shared picture have in common: the trophies and the picture.
namespace SouvenirDrawing {

/// A souvenir of one tier shows its trophy in the middle. The won ones go to `wonFrame`.
void showTrophies(const Sprite& holder, const SouvenirViewModel& model, int wonFrame);

/// The picture goes in the place of the box `icon`, which shows only where there is none.
void addPicture(Sprite& holder, const SouvenirViewModel& model, bool isObtained);

}

}
