/*
 * Lists the available languages as rows and switches to the one tapped. choose() hands the id to
 * the presenter and moves the tick, while the title follows separately, through the language event
 * that init() subscribes to.
 */
#include "ui/settings/LanguageSettingsView.h"

#include "logic/controller/SettingsController.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "ui/settings/LanguageItemView.h"
#include "ui/settings/SettingsPresenter.h"

namespace ombrix {

LanguageSettingsView::LanguageSettingsView(SettingsPresenter& presenter)
    : SettingsView(presenter)
{
}

void LanguageSettingsView::init()
{
    // Paired with the removal in removedFromStage(), so that the event does not call a page that
    // has gone.
    SettingsController::LANGUAGE_CHANGED().add(this, &LanguageSettingsView::translateTitle);
}

void LanguageSettingsView::createHeader()
{
    _header = makeDefaultHeader("LANGUAGE_SELECTION_TITLE");
}

void LanguageSettingsView::drawBackground()
{
    drawWhiteBackground();
}

void LanguageSettingsView::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());

    const auto current = presenter().getCurrentLanguage();
    double y = 0;
    for (const auto& id : presenter().getAvailableLanguages()) {
        const auto item = _container->add<LanguageItemView>(id);
        item->setY(y);
        item->setTicked(id == current);
        // The row owns this handler, so a strong reference to the row would keep it alive for
        // good.
        item->on(TouchEvent::CLICK, this, [this, weakItem = WeakRef<LanguageItemView>(item)] {
            if (const auto tapped = weakItem.lock())
                choose(tapped);
        });
        _items.push_back(item);
        y += item->height();
    }
}

void LanguageSettingsView::choose(const Ref<LanguageItemView>& item)
{
    playClick();
    presenter().changeLanguage(item->lang());
    // Compares the rows themselves, so the old tick goes as the new one appears.
    for (const auto& each : _items)
        each->setTicked(each == item);
}

void LanguageSettingsView::translateTitle()
{
    // The event can arrive before the header has been made.
    if (_header)
        TranslationManager::setText(_header->textField("headerTitle"), "LANGUAGE_SELECTION_TITLE");
}

void LanguageSettingsView::removedFromStage()
{
    SettingsController::LANGUAGE_CHANGED().remove(this);
    SettingsView::removedFromStage();
}

void LanguageSettingsView::leave()
{
    presenter().dropViewWithAnimation();
}

}
