/*
 * Holds one text field that serves as both placeholder and filter; _hasHadFocus tells which of the
 * two its text is.
 */
#include "ui/opponents/FriendSearchBar.h"

#include "base/Text.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/Stage.h"

namespace ombrix {

namespace {

constexpr Color PLACEHOLDER_COLOR = 0xD1D1D1;
constexpr Color TEXT_COLOR = 0x333333;

}

FriendSearchBar::FriendSearchBar()
    : MovieClip("opponentSelection.OpponentSearchBar")
{
}

void FriendSearchBar::init()
{
    _field->setEditable(true);
    _field->on(Event::FOCUS_IN, this, &FriendSearchBar::dropPlaceholder);
    _field->on(Event::CHANGE, this, [this] { onChange.dispatch(); });
    reset();
}

std::string FriendSearchBar::currentFilter() const
{
    return _hasHadFocus ? toLower(_field->text()) : "";
}

void FriendSearchBar::reset()
{
    // If the field kept the focus, no new FOCUS_IN would come to drop the placeholder.
    if (Stage::instance().focus() == _field)
        Stage::instance().setFocus(nullptr);
    _hasHadFocus = false;
    TranslationManager::setText(_field, "SEARCH_FRIENDS_LABEL");
    _field->setTextColor(PLACEHOLDER_COLOR);
}

void FriendSearchBar::dropPlaceholder()
{
    // Only the first focus after a reset clears the field; later ones keep what was typed.
    if (std::exchange(_hasHadFocus, true))
        return;
    _field->setTextColor(TEXT_COLOR);
    _field->setText("");
}

}
