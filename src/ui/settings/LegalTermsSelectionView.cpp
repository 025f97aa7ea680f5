/*
 * Builds the page of legal links: a titled band and below it one row for each entry of a table
 * that pairs a label id with a presenter method. A tap on a row calls its method, which pushes the
 * matching page onto the presenter's stack, and leaving takes this page off again.
 */
#include "ui/settings/LegalTermsSelectionView.h"

#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "ui/settings/SettingsPresenter.h"

namespace ombrix {

LegalTermsSelectionView::LegalTermsSelectionView(SettingsPresenter& presenter)
    : SettingsView(presenter)
{
}

void LegalTermsSelectionView::createHeader()
{
    _header = makeDefaultHeader("LEGAL_TERMS_LABEL");
}

void LegalTermsSelectionView::drawBackground()
{
    drawWhiteBackground();
}

void LegalTermsSelectionView::drawContent()
{
    static constexpr std::pair<const char*, void (SettingsPresenter::*)()> ROWS[] = {
        { "TERMS_OF_SERVICE_LABEL", &SettingsPresenter::showTermsOfService },
        { "PRIVACY_POLICY_LABEL", &SettingsPresenter::showPrivacyPolicy },
    };

    BaseScreen::drawContent();
    _container->setY(headerBottom());
    // The band is borrowed from the opponent selection, so the field that holds the links title is
    // called inviteToKV.
    const auto band = _container->add<MovieClip>("opponentSelection.DefaultFrameHeader");
    TranslationManager::setText(band->textField("inviteToKV"), "LINKS_LABEL");

    // Rows stack by measured height: a band of 60 and rows of 90 give y 60 and 150.
    double y = band->height();
    for (const auto& [labelId, action] : ROWS) {
        const auto row = _container->add<MovieClip>("settings.SettingsListElement");
        row->setY(y);
        const auto label = row->textField("menuLabel");
        label->setAutoSize(AutoSize::Left);
        TranslationManager::setText(label, labelId);
        registerPressed(row, row->clip("background"));
        onTap(row, &presenter(), action);
        y += row->height();
    }
}

void LegalTermsSelectionView::leave()
{
    presenter().dropView();
}

}
