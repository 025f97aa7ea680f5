#pragma once

#include "ui/chat/ChatMessageViewModel.h"
#include "ui/toolkit/BaseScreen.h"

#include <map>
#include <tuple>

namespace ombrix {

class ChatPresenter;
class KivMessage;
class Shape;
class MockupStageTextfield;
class MovieClip;
class TouchEvent;

/// The conversation with one opponent: a header with the way back and the way to the profile, the bubbles with a
/// delimiter before each day, and a footer whose input grows with its text and rises with the soft keyboard. Its
/// sticker toggle opens, where the keyboard would be, a panel that leads to the companion app.
class ChatScreen : public BaseScreen {
public:
    ChatScreen();

    /// Rebuilds the list, unless it holds the same rows as before.
    void drawMessages();

private:
    void init() override;
    void createHeader() override;
    void drawContent() override;
    void drawFooter() override;
    void enableScrollController() override;
    void removedFromStage() override;

    void onHeaderTapped(const TouchEvent& touch);
    void pressProfile(bool isPressed);

    /// Shows one of the notices in place of the rows.
    Ref<MovieClip> showNotice(const char* symbol, Point place);
    void showBotNotice();
    void showDisabledNotice();
    void placeRows(const std::vector<ChatMessageViewModel>& rows, bool isAnimated);
    Ref<DisplayObject> makeRowView(const ChatMessageViewModel& row, bool isStacked, bool isArriving);
    bool isDrawnAlready(const std::vector<ChatMessageViewModel>& rows) const;

    void onScrolled();
    /// Gives the rows in and about the view a picture of themselves, and takes it from those that left.
    void pictureRowsNearView();
    /// Pictures a few of those rows that have none yet, until all have one.
    void pictureRowsAhead();
    void rememberDistanceFromBottom();
    void synchroniseScrolling(bool toBottom = false);
    double listTop() const;

    void send();
    void onTextChange();
    void placeFooter();
    double footerHeight() const;
    /// In pixels, as the footer follows it.
    double keyboardHeight() const;
    bool isFooterAtBottom() const;

    void onKeyboardActivating();
    void onKeyboardShown(bool isKeyboardEvent);
    void measureKeyboard();
    void onKeyboardHidden();
    void onDeactivated();

    void toggleStickers();
    void openStickers();
    void closeStickers();
    void onListTapped(const TouchEvent& touch);

    void goToParlendo();

    Ref<ChatPresenter> _presenter;
    Ref<Sprite> _messageContainer;
    Ref<MovieClip> _background;

    /// What a row's view shows: its message, or the day of a delimiter, and whether the next row stacks on it.
    using RowKey = std::tuple<Ref<KivMessage>, double, bool>;

    std::vector<ChatMessageViewModel> _drawnRows;
    std::map<RowKey, Ref<DisplayObject>> _rowViews;
    /// The views from the top down, and of them those that paint from a picture. A picture of each row would take
    /// hundreds of megabytes, while drawing its text and curves anew as it scrolls takes most of a frame.
    std::vector<Ref<DisplayObject>> _rowsInOrder;
    std::vector<Ref<DisplayObject>> _picturedRows;
    /// Room below the last row.
    Ref<Shape> _listEnd;
    bool _isNoticeShown = false;
    /// Of the first message, not of its delimiter: an older page of the same day begins on the same day.
    std::optional<double> _firstMessageTime;
    /// Content units from the top of the view to the bottom of the list.
    std::optional<double> _distanceFromBottom;

    Ref<MovieClip> _footer;
    Ref<MockupStageTextfield> _input;
    double _currentTextHeight;
    std::optional<Rect> _keyboardRect;
    bool _activeKeyboardChange = true;
    bool _hasAltKeyboard = false;
    Ref<MovieClip> _altKeyboard;
};

}
