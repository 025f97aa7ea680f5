/*
 * Gives the sign-in pages their shared tap handling, click sound and translated texts. Controls
 * and fields are named by their path inside the page's symbol. The terms line goes through
 * MarkedText, so that a tapped character can be matched to a link and its entry in LINK_ACTIONS.
 */
#include "ui/login/LoginPage.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "ui/login/LoginPresenter.h"
#include "ui/login/MarkedText.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

/// In the order of the terms line.
constexpr std::array LINK_ACTIONS { &LoginPresenter::showTermsOfUse, &LoginPresenter::showPrivacyPolicy };

}

LoginPage::LoginPage(std::string_view symbol, LoginPresenter& presenter)
    : MovieClip(symbol)
    , _presenter(presenter)
{
}

void LoginPage::playClick()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
}

std::function<void()> LoginPage::withClick(std::function<void()> action)
{
    return [action = std::move(action)] {
        playClick();
        action();
    };
}

void LoginPage::translate(std::string_view fieldPath, std::string_view textId)
{
    TranslationManager::setText(textField(fieldPath), textId);
}

void LoginPage::onTap(std::string_view path, std::function<void()> action)
{
    const auto control = child<DisplayObject>(path);
    UIButtonUtils::registerButton(as<MovieClip>(control));
    control->on(TouchEvent::CLICK, this, [action = withClick(std::move(action))] { action(); });
}

void LoginPage::drawTermsLine(std::string_view fieldPath)
{
    const auto line = MarkedText::parse(TranslationManager::getText("TOS_PP_LABEL"), "bold");
    const auto field = textField(fieldPath);
    field->setAutoSize(AutoSize::Center);
    field->setText(line.text);
    for (const auto& link : line.spans)
        field->setFormat({ .font = BOLD_FONT }, link.begin, link.end);

    // The parsed line is copied into the handler, which needs the spans after this method has
    // returned. Only a tap on a link clicks; the words around it do nothing.
    field->on(TouchEvent::CLICK, this, [this, line](const TouchEvent& touch) {
        const auto character = static_cast<const TextField&>(touch.target()).charIndexAt(touch.localPoint());
        const auto link = character ? line.spanAt(*character) : std::nullopt;
        // The span's index picks the action, 0 for the terms and 1 for the privacy policy, so a
        // translation must keep that order. A third stretch would be bold but lead nowhere.
        if (link && *link < LINK_ACTIONS.size()) {
            playClick();
            std::invoke(LINK_ACTIONS[*link], _presenter);
        }
    });
}

}
