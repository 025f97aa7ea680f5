/*
 * Creates the presenter for this screen and has it push the root page.
 */
#include "ui/settings/SettingsScreen.h"

#include "ui/settings/MainSettingsView.h"
#include "ui/settings/SettingsPresenter.h"

namespace ombrix {

void SettingsScreen::init()
{
    _presenter = make<SettingsPresenter>(*this);
    _presenter->pushView<MainSettingsView>();
}

}
