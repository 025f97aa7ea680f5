/*
 * Turns the default settings header into a plain title that takes no touches.
 */
#include "ui/selection/TutorialHeader.h"

#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"

namespace ombrix {

namespace {

constexpr double TITLE_X = 10;

}

TutorialHeader::TutorialHeader(std::string_view titleId)
    : MovieClip("settings.DefaultSettingsHeader")
{
    setTouchable(false);
    child("backButton")->setVisible(false);

    const auto title = textField("headerTitle");
    // The field grows to the right with its text, so the left edge stays at TITLE_X.
    title->setAutoSize(AutoSize::Left);
    TranslationManager::setText(title, titleId);
    title->setX(TITLE_X);
}

}
