/*
 * Builds the sheets that offer targets for sharing, and reports the choice. create() picks a
 * symbol by id and wires a button for each target; a tap stores the target in the shared data
 * object and then dispatches the answer, so that listeners find the choice there. The score sheet
 * puts a step in between for its social network: a second frame with a comment field and a tag
 * switch, whose values also reach that object before the answer goes out.
 */
#include "ui/toolkit/ShareSheet.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/PopUpData.h"
#include "logic/presentation/PopUpViewPresenter.h"
#include "logic/presentation/SoundManager.h"
#include "platform/native/SoftKeyboard.h"
#include "ui/toolkit/MockupStageTextfield.h"

namespace ombrix {

namespace {

constexpr double DIMMED_ALPHA = 0.5;

/// Its button for the social network opens a panel in which to write a comment and tag the opponent.
class ScoreShareSheet final : public ShareSheet {
public:
    explicit ScoreShareSheet(Ref<IPopUpData> data)
        : ShareSheet("popups.ShareScorePopUp", std::move(data))
    {
        offer("facebookButton", PopUpViewPresenter::hasFacebook(), [this] { showFacebookText(); });
    }

    void willClose() override
    {
        if (_comment)
            _comment->freeze();
    }

private:
    static constexpr int COMMENT_FRAME = 2;
    static constexpr double PREVIEW_OVERLAP = 25;
    static constexpr double COMMENT_WIDTH = 510;
    static constexpr double KEYBOARD_MARGIN = 16;
    /// The tag's switch lies left of and below this point of the comment box.
    static constexpr Point TAG_CORNER { -220, 30 };

    void showFacebookText()
    {
        SoundManager::instance().play(SoundBundler::SoundClick);
        gotoAndStop(COMMENT_FRAME);
        // The overlap is in the sheet's own units, so it is scaled: with the preview's bottom at
        // 400 and a scale of 2, the sheet goes to 350.
        if (const auto preview = parent()->findChild("preview"))
            setY(preview->bounds().bottom() - PREVIEW_OVERLAP * scaleY());

        const auto box = child("commentBox");
        // With its children deaf to touches the box gets the clicks itself, and tapBox() tells by
        // position what was meant.
        box->setTouchChildren(false);
        box->on(TouchEvent::CLICK, this, &ScoreShareSheet::tapBox);
        wire("shareOnFacebook", [this] { uploadToFacebook(true); });
        addCommentInput(*box);

        const bool canTag = !_data->tagText().empty();
        FontManager::setFormatedText(box->textField("tagUser"), _data->tagText());
        for (const auto* name : { "tagUser", "tagBackground", "tagButton" })
            box->child<DisplayObject>(name)->setVisible(canTag);
        if (canTag && _data->tagStatus())
            showTag();
    }

    void addCommentInput(Sprite& box)
    {
        _comment = make<MockupStageTextfield>();
        _comment->setName("commentInput");
        _comment->setWidth(COMMENT_WIDTH);
        _comment->setHeight(box.textField("addComment")->height());
        _comment->setCurrentScale(scaleY());
        _comment->setPlaceHolder(box.textField("addComment"));
        _comment->stageText().returnKeyLabel = ReturnKeyLabel::Go;
        _comment->setDoneFunction([this] { uploadToFacebook(false); });
        box.addChild(_comment);
        // Added last, because avoidKeyboard() uses _comment without a check.
        SoftKeyboard::instance().changed.add(this, &ScoreShareSheet::avoidKeyboard);
    }

    /// Lifts the whole pop-up, so that the panel stays in sight.
    void avoidKeyboard()
    {
        const auto& keyboard = SoftKeyboard::instance();
        // Measured in the parent's own coordinates, so an earlier lift does not change the result.
        // A button that ends at 584 gives 600 with the margin; a keyboard that starts at 500 then
        // lifts the pop-up by 100, and one that starts at 700 leaves it at 0.
        const double bottom = child("shareOnFacebook")->boundsIn(*parent()).bottom() + KEYBOARD_MARGIN;
        parent()->setY(keyboard.isUp() ? std::min(0.0, keyboard.rect().y - bottom) : 0);
        _comment->refreshViewport();
    }

    void tapBox(const TouchEvent& touch)
    {
        // Both bounds are exclusive: a tap at -300, 50 flips the tag, one at -220, 50 does not.
        if (touch.localPoint().x >= TAG_CORNER.x || touch.localPoint().y <= TAG_CORNER.y || _data->tagText().empty())
            return;
        _data->setTagStatus(!_data->tagStatus());
        showTag();
    }

    void showTag()
    {
        // The label names the change and not the state, so the new status has to be set before
        // this is called.
        clip("commentBox.tagButton")->gotoAndPlay(_data->tagStatus() ? "uncheckToCheck" : "checkToUncheck");
    }

    void uploadToFacebook(bool byTap)
    {
        _data->setType(SharedImageData::FACEBOOK_TYPE);
        _data->setComment(_comment->typedText());
        answered.dispatch(true, byTap);
    }

    Ref<MockupStageTextfield> _comment;
};

}

Ref<ShareSheet> ShareSheet::create(std::string_view id, Ref<IPopUpData> data)
{
    using Device = PopUpViewPresenter;
    Ref<ShareSheet> sheet;
    if (id == "username") {
        sheet = make<ShareSheet>("popups.ShareUserPopUp", data);
        sheet->offerTarget("facebookButton", Device::hasFacebook(), SharedImageData::FACEBOOK_TYPE);
        sheet->offerTarget("twitterButton", Device::hasTwitter(), SharedImageData::TWITTER_TYPE);
        sheet->offerTarget("textButton", Device::hasTextMessage(), SharedImageData::TEXT_TYPE);
        sheet->offerTarget("emailButton", true, SharedImageData::EMAIL_TYPE);
        return sheet;
    }

    if (id == "score") {
        // The constructor has already offered the social network's button, which opens the panel
        // here instead of answering. An id that is neither of the two named ones gets the image
        // sheet.
        sheet = make<ScoreShareSheet>(data);
    } else {
        sheet = make<ShareSheet>("popups.ShareImagePopUp", data);
        sheet->offerTarget("facebookButton", true, SharedImageData::FACEBOOK_TYPE);
        sheet->offerTarget("pinButton", Device::hasPinterest(), SharedImageData::PINTEREST_TYPE);
    }
    sheet->offerTarget("twitterButton", Device::hasTwitter(), SharedImageData::TWITTER_TYPE);
    sheet->offerTarget("instagramButton", Device::hasInstagram(), SharedImageData::INSTAGRAM_TYPE);
    sheet->offerTarget("saveButton", true, SharedImageData::CAMERA_TYPE);
    return sheet;
}

ShareSheet::ShareSheet(std::string_view symbol, Ref<IPopUpData> data)
    : PopUpSheet(symbol)
    , _data(std::move(data))
{
}

void ShareSheet::offer(std::string_view button, bool isAvailable, std::function<void()> action)
{
    wire(button, std::move(action));
    child(button)->setTouchEnabled(isAvailable);
    child(button)->setAlpha(isAvailable ? 1 : DIMMED_ALPHA);
}

void ShareSheet::offerTarget(std::string_view button, bool isAvailable, const char* target)
{
    // The action keeps the pointer and not a copy of the text, so the target has to outlive the
    // sheet, as a constant does.
    offer(button, isAvailable, [this, target] {
        _data->setType(target);
        answered.dispatch(true, true);
    });
}

}
