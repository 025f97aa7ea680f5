/*
 * Makes a presenter with this sprite as its container, then opens the root page.
 */
#include "ui/opponents/TypeSelectionScreen.h"

#include "ui/opponents/RootTypeSelectionView.h"
#include "ui/opponents/TypeSelectionPresenter.h"

namespace ombrix {

void TypeSelectionScreen::init()
{
    _presenter = make<TypeSelectionPresenter>(*this);
    _presenter->pushView<RootTypeSelectionView>();
}

}
