#pragma once

#include "base/Signal.h"
#include "platform/symbols/MovieClip.h"
#include "ui/chat/ChatMessageViewModel.h"

namespace ombrix {

class Bitmap;
class MockupBitmapStageTextfield;
class MockupRoundedMaskedPicture;
class PollData;
class TextField;

/// One message of the chat: its bubble, one content, and below it, unless another message of the same side follows, a
/// footer with the sender's picture, the time and the app it came from. The content is plain text drawn once into a
/// picture, text with smileys, a poll card of the companion app, or a notice for a kind that only the companion shows.
///
///     const auto bubble = list->add<UserChatBubble>(row, isStacked, isLast);
///     bubble->on(TextChatBubble::KIV_CARD_CLICKED, this, &ChatScreen::goToParlendo);
///     y += bubble->height() + GAP;
///
/// It measures itself when it first reaches the stage; from then on its height counts.
class TextChatBubble : public Sprite {
public:
    /// What differs between the player's side, on the right, and the opponent's.
    struct Side {
        const char* bubble;
        const char* stackedBubble;
        double x;
        /// Of the bubble, which the smileys' placeholders take so as not to peek out beside them.
        Color fill;
        Color textColor;
        const char* footer;
        double footerX;
        const char* sentFrom;
        const char* timeStamp;
        /// In the footer.
        double pictureX;
        /// The sent-from label keeps its right edge on the player's side.
        bool isRightAligned;
        /// 1 for the opponent's side, whose footer moves right as it arrives, and -1 for the player's.
        double direction;

        // The entrance. Positions in the footer; moves toward the bubble's own side are positive for the opponent.
        double pictureStartX;
        double sentFromStartX;
        double timeStartX;
        double timeDash;
        /// Where the sent-from label lands. Not a number: where it stood before.
        double sentFromRestX;
    };

    TextChatBubble(ChatMessageViewModel row, bool isStacked, bool isAnimated, const Side& side);

    /// A tap on a poll card or on a notice.
    static constexpr EventType<> KIV_CARD_CLICKED {};

    const ChatMessageViewModel& row() const { return _row; }
    bool isStacked() const { return _isStacked; }
    const Ref<MovieClip>& background() const { return _background; }
    /// Null when stacked.
    const Ref<MovieClip>& footer() const { return _footer; }

private:
    void init() override;
    void createBubble();
    void createContent();
    void setupTextfield();
    void createFooter();

    void arrive();
    /// Fixes the text field's height at its text's and `margin`.
    void fitTextHeight(double margin);
    void drawTextAsPicture();
    void placeSmileys();
    /// Colours the placeholder at `index` as the bubble, and makes it as wide as a smiley.
    void hidePlaceholder(int index);
    void fillKivCard(const std::vector<PollData>& cards);
    void fitAnswer(const char* answer, const char* button);
    void loadCardPicture(const char* holder, const std::string& url, Size area, bool isCovering);

    void initForAnimation();
    void enterFrame();
    void onCardClicked();

    ChatMessageViewModel _row;
    bool _isStacked;
    bool _isAnimated;
    const Side& _side;
    bool _isMeasured = false;

    int _frameCounter = 0;
    Point _bubbleScale;
    double _sentFromX = 0;

    Ref<MovieClip> _background;
    Ref<MovieClip> _footer;
    Ref<MockupRoundedMaskedPicture> _senderPicture;

    Ref<TextField> _textField;
    Ref<MockupBitmapStageTextfield> _nativeText;
    Ref<Bitmap> _textPicture;
    Ref<MovieClip> _kivCard;
    Ref<MovieClip> _notice;
};

/// The player's message, on the right.
class UserChatBubble : public TextChatBubble {
public:
    UserChatBubble(ChatMessageViewModel row, bool isStacked, bool isAnimated);
};

/// Any other message, on the left.
class OpponentChatBubble : public TextChatBubble {
public:
    OpponentChatBubble(ChatMessageViewModel row, bool isStacked, bool isAnimated);
};

/// The delimiter that opens a day.
class TimeChatBubble : public MovieClip {
public:
    explicit TimeChatBubble(const ChatMessageViewModel& row);
};

}
