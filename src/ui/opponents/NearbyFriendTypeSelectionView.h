#pragma once

#include "ui/opponents/TypeSelectionView.h"

namespace ombrix {

/// The page that lists the players around the device as they are found, apart from those who are opponents already.
class NearbyFriendTypeSelectionView final : public TypeSelectionView {
public:
    explicit NearbyFriendTypeSelectionView(TypeSelectionPresenter& presenter);

private:
    void drawContent() override;
    void removedFromStage() override;
    bool isOnBackArrow(double) const override { return true; }

    void drawList();
    /// Once the head of the list is in place.
    void showList();
    /// Those in the list, not those found.
    void drawCount();
    void onRowTapped(std::size_t position, double x);

    Ref<MovieClip> _sheet;
    Ref<Sprite> _rows;
};

}
