#include "ui/toolkit/PopUpSheet.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/PopUpData.h"
#include "logic/presentation/PopUpViewPresenter.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/toolkit/ShareSheet.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr auto CONFIRM_BUTTON = "successButton";
constexpr auto CANCEL_BUTTON = "errorButton";

/// A sheet's symbol, and the paths of its texts. It lacks those that are null.
struct Layout {
    const char* symbol;
    const char* title = "titleTextfield";
    const char* message = "messageTextfield";
    const char* okLabel = "successButton.yesBtnText";
    const char* cancelLabel = "errorButton.noBtnText";
};

constexpr Layout TWO_BUTTONS { "popups.TwoButtonPopUp" };
constexpr Layout ONE_BUTTON { "popups.OneButtonPopUp", "emailSentText", "checkEmailText", "successButton.okText",
    nullptr };
constexpr Layout ERROR_TWO_BUTTONS { "popups.ErrorTwoButtonPopUp" };
constexpr Layout ERROR_ONE_BUTTON { "popups.ErrorPopUp", "errorText", "tryAgainText", "errorButton.okText", nullptr };
constexpr Layout PARLENDO { "popups.ParlendoPopUp" };
constexpr Layout CHECK_BOX { .symbol = "popups.CheckBoxConfirmPopUp", .cancelLabel = nullptr };

/// A picture, a title, a message and one or two buttons.
class MessageSheet : public PopUpSheet {
public:
    MessageSheet(const Layout& layout, const PopUpViewPresenter& texts, const Ref<IPopUpData>& data)
        : PopUpSheet(layout.symbol)
        , _message(textField(layout.message))
    {
        if (const auto picture = findChild<MovieClip>("picture"); picture && picture->frameOf(texts.getType()))
            picture->gotoAndStop(texts.getType());

        const auto title = textField(layout.title);
        title->setAutoSize(AutoSize::Center);
        FontManager::setFormatedText(title, texts.getTitle());
        if (title->width() > UIUtils::DEFAULT_WIDTH)
            title->restyle({ .size = title->defaultFormat().size - TITLE_SHRINK });

        _message->setWordWrap(true);
        _message->setAutoSize(AutoSize::Center);
        _message->setText(data ? data->formatText(texts.getMessage()) : texts.getMessage());

        FontManager::setFormatedText(textField(layout.okLabel), texts.getOkButtonText());
        if (layout.cancelLabel)
            FontManager::setFormatedText(textField(layout.cancelLabel), texts.getCancelButtonText());
        wireAnswer(CONFIRM_BUTTON, true);
        wireAnswer(CANCEL_BUTTON, false);
    }

    /// Puts the buttons below the message, and a white panel beneath it all.
    void fitMessage()
    {
        double bottom = 0;
        for (const auto* name : { CONFIRM_BUTTON, CANCEL_BUTTON }) {
            if (const auto button = findChild(name)) {
                button->setY(_message->y() + _message->textHeight() + BUTTON_DISTANCE);
                bottom = button->bounds().bottom();
            }
        }
        const Rect panel { -UIUtils::DEFAULT_WIDTH / 2, 0, UIUtils::DEFAULT_WIDTH, bottom };
        graphics().fill(Path::roundRect(panel, CORNER_RADIUS, 0), 0xFFFFFF);
    }

private:
    static constexpr double TITLE_SHRINK = 4;
    static constexpr double BUTTON_DISTANCE = 81;
    static constexpr double CORNER_RADIUS = 32;

    Ref<TextField> _message;
};

/// A question with a box to tick, whose animations lie on the sheet's own timeline.
class CheckBoxSheet final : public MessageSheet {
public:
    CheckBoxSheet(const PopUpViewPresenter& texts, const Ref<IPopUpData>& data)
        : MessageSheet(CHECK_BOX, texts, data)
    {
        stop();
        for (const int frame : { UNTICKED_FRAME, TICKED_FRAME })
            setFrameScript(frame, this, &MovieClip::stop);

        wire("checkBox", [this, data] {
            SoundManager::instance().play(SoundBundler::SoundClick);
            data->setTagStatus(currentFrame() < FIRST_FRAME_OF_A_TICK);
            gotoAndPlay(data->tagStatus() ? TICKING_FRAME : UNTICKING_FRAME);
        });
    }

private:
    static constexpr int UNTICKED_FRAME = 3;
    static constexpr int FIRST_FRAME_OF_A_TICK = 10;
    static constexpr int TICKING_FRAME = 15;
    static constexpr int TICKED_FRAME = 34;
    static constexpr int UNTICKING_FRAME = 50;
};

const Layout& layoutFor(std::string_view type, bool hasTwoButtons)
{
    if (type == PopUpViewPresenter::PARLENDO_TYPE)
        return PARLENDO;
    if (type == PopUpViewPresenter::ERROR_TYPE)
        return hasTwoButtons ? ERROR_TWO_BUTTONS : ERROR_ONE_BUTTON;
    return hasTwoButtons ? TWO_BUTTONS : ONE_BUTTON;
}

}

Ref<PopUpSheet> PopUpSheet::create(std::string_view type, const PopUpViewPresenter& texts, const Ref<IPopUpData>& data)
{
    if (type == PopUpViewPresenter::SHARE_TYPE)
        return ShareSheet::create(texts.getType(), data);
    if (type == PopUpViewPresenter::CHECKBOX_TYPE)
        return make<CheckBoxSheet>(texts, data);

    auto sheet = make<MessageSheet>(layoutFor(type, texts.getHasTwoButtons()), texts, data);
    sheet->fitMessage();
    return sheet;
}

PopUpSheet::PopUpSheet(std::string_view symbol)
    : MovieClip(symbol)
{
    on(TouchEvent::CLICK, this, [](TouchEvent& touch) { touch.stopPropagation(); });
}

void PopUpSheet::wire(std::string_view button, std::function<void()> action)
{
    const auto control = child(button);
    control->setTouchChildren(false);
    UIButtonUtils::registerButton(as<MovieClip>(control));
    control->on(TouchEvent::CLICK, this, [action = std::move(action)] { action(); });
}

void PopUpSheet::wireAnswer(std::string_view button, bool confirms)
{
    if (findChild(button))
        wire(button, [this, confirms] { answered.dispatch(confirms, true); });
}

}
