/*
 * Shows the toast for the souvenir that won a tier last, fills it from the presenter's complete
 * model and sends the real progress to the game service. With no such souvenir init() stops after
 * the scaling, with no text, report or sound.
 */
#include "ui/souvenirs/SouvenirPingView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "logic/presentation/UIUtils.h"
#include "managers/GameCenterManager.h"
#include "ui/common/SouvenirIcon.h"
#include "ui/souvenirs/SouvenirPresenter.h"

namespace ombrix {

SouvenirPingView::SouvenirPingView()
    : MovieClip("souvenirs.SouvenirPing")
{
}

void SouvenirPingView::init()
{
    MovieClip::init();
    setScale(UIUtils::widthScale());
    // The toast must not take a tap meant for the screen beneath it.
    setTouchable(false);

    const auto presenter = make<SouvenirPresenter>();
    const auto model = presenter->getPingSouvenir();
    if (!model)
        return;

    const auto content = child<Sprite>("content");
    FontManager::setFormatedText(content->textField("souvenirName"), model->title());
    // The obtained picture is asked for outright, since a toast means that a tier was won.
    if (const auto icon = createSouvenirIcon(model->baseId(), true, ICON_BOX))
        content->addChild(icon);

    // The toast's own model counts every tier as complete; the game service hears only those really won.
    GameCenterManager::instance().updateAchievements({ presenter->getPingSouvenirProgress() });
    SoundManager::instance().play(SoundBundler::SoundSouvenirPing);
}

}
