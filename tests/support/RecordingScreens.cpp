/*
 * Records each screen change in a history and holds pop-ups on a stack, where each keeps an
 * unanswered future. The game waits on that future until the test calls confirm() or dismiss(),
 * which both answer the topmost pop-up through close().
 */
#include "support/RecordingScreens.h"

#include "base/Lists.h"
#include "logic/constant/PopUpErrorConstants.h"

namespace ombrix {

std::vector<std::string> RecordingScreens::popUpIds() const
{
    return mapped(_popUps, &PopUp::id);
}

const RecordingScreens::PopUp& RecordingScreens::popUp() const
{
    if (_popUps.empty())
        throw std::runtime_error("No pop-up is open over " + current());
    return _popUps.back();
}

void RecordingScreens::dismiss()
{
    close(
        Either<Unit>::Left(popUp().kind == PopUpKind::Unlock ? PopUpErrorConstants::UNLOCK_POPUP_CANCELLED : Error()));
}

void RecordingScreens::showChat(const std::string& referrer)
{
    // Only the first screen is kept: going from ResultScreen to the chat, a profile and the chat
    // again still leads back to ResultScreen.
    if (referrer != "home" && _savedScreen.empty() && current() != "OpponentProfileScreen")
        _savedScreen = current();
    show("ChatScreen", referrer);
}

void RecordingScreens::backToPreviousScreen()
{
    // The exchange empties the saved name, so a second call does nothing.
    if (!_savedScreen.empty())
        show(std::exchange(_savedScreen, {}));
}

Future<Ref<SharedImageData>> RecordingScreens::showSharePopUp(const std::string& id, Ref<SharedImageData> data)
{
    return open(PopUpKind::Share, id, data).map([data] { return data; });
}

Future<Ref<CheckBoxPopUpData>> RecordingScreens::showCheckCubranaUp(const std::string& id)
{
    auto data = make<CheckBoxPopUpData>();
    // The caller receives the same object that the pop-up holds, so choices the test makes in it
    // are seen.
    return open(PopUpKind::CheckBox, id, data).map([data] { return data; });
}

void RecordingScreens::show(std::string screen, std::string screenArgument)
{
    history.push_back(std::move(screen));
    argument = std::move(screenArgument);
    isLoading = false;
}

Future<Unit> RecordingScreens::open(PopUpKind kind, std::string id, Ref<IPopUpData> data)
{
    isLoading = false;
    _popUps.push_back({ kind, std::move(id), std::move(data) });
    return _popUps.back().answer;
}

void RecordingScreens::close(const Either<Unit>& answer)
{
    // The trigger is copied and the pop-up removed before completion, because a listener may open
    // another pop-up, which pop_back() would otherwise remove.
    const auto trigger = popUp().answer;
    _popUps.pop_back();
    trigger.completeEither(answer);
}

}
