/*
 * Puts a notification on the native layer and takes it off again on a tap, after a time, or when a
 * newer one comes. show is the way in: it finds an earlier banner by its name, so at most one
 * stands there, and init then lays out the texts and draws the panel to fit them.
 */
#include "phone/NotificationBanner.h"

#include "base/Text.h"
#include "platform/Timer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace ombrix {

namespace {

constexpr Color PANEL_COLOR = 0xF7FAFB;
constexpr Color INK = 0x24343A;
constexpr Color QUIET_INK = 0x5D7077;
constexpr double PANEL_ALPHA = 0.97;
constexpr double MARGIN = 18;
constexpr double PADDING = 26;
constexpr double TOP = 40;
constexpr double RADIUS = 26;
constexpr double TITLE_SIZE = 26;
constexpr double MESSAGE_SIZE = 28;
constexpr double GAP = 6;

/// The characters of the older phones' picture set that the app uses, and their emoji.
constexpr std::pair<const char*, const char*> EMOJI[] = {
    { "\uE01D", "✈️" },
    { "\uE344", "🍣" },
    { "\uE50B", "🇯🇵" },
    { "\uE50C", "🇺🇸" },
    { "\uE50D", "🇫🇷" },
    { "\uE50E", "🇩🇪" },
    { "\uE50F", "🇮🇹" },
    { "\uE510", "🇬🇧" },
    { "\uE511", "🇪🇸" },
    { "\uE512", "🇷🇺" },
    { "\uE513", "🇨🇳" },
    { "\uE514", "🇰🇷" },
    { "\uE51D", "🗽" },
};

}

NotificationBanner::NotificationBanner(Texts texts, std::function<void()> onTap)
    : _texts(std::move(texts))
    , _onTap(std::move(onTap))
{
}

void NotificationBanner::show(Texts texts, std::function<void()> onTap)
{
    auto& layer = Stage::instance().nativeLayer();
    if (const auto shown = layer.findChild(NAME))
        layer.removeChild(shown);
    layer.add<NotificationBanner>(std::move(texts), std::move(onTap));
}

// Replaces each listed character wherever it occurs; other text passes through unchanged.
std::string NotificationBanner::withEmoji(std::string text)
{
    for (const auto& [picture, emoji] : EMOJI)
        text = replaceAll(text, picture, emoji);
    return text;
}

void NotificationBanner::init()
{
    setName(NAME);
    setTouchChildren(false);
    const double width = Stage::instance().stageWidth() - 2 * MARGIN;
    const double textWidth = width - 2 * PADDING;

    const auto title
        = add<TextField>(TextFormat { .size = TITLE_SIZE, .color = QUIET_INK, .bold = true }, Size { textWidth, 0 });
    // The height of 0 grows with the text, so it can be read only after setText. The message is
    // placed from it: a title 35 high puts the message at 26 + 35 + 6 = 67.
    title->setAutoSize(AutoSize::Left);
    title->setText(_texts.title);
    title->setPosition(PADDING, PADDING);

    const auto message = add<TextField>(TextFormat { .size = MESSAGE_SIZE, .color = INK }, Size { textWidth, 0 });
    message->setWordWrap(true);
    message->setAutoSize(AutoSize::Left);
    message->setText(withEmoji(_texts.message));
    message->setPosition(PADDING, title->y() + title->height() + GAP);

    // Drawn last, as the panel's height follows from the wrapped message.
    const double height = message->y() + message->height() + PADDING;
    graphics().fill(Path::roundRect({ 0, 0, width, height }, RADIUS), { PANEL_COLOR, PANEL_ALPHA });
    setPosition(MARGIN, TOP);
    callLater(this, SHOWN_TIME, [this] { removeFromParent(); });
    on(TouchEvent::CLICK, this, [this] {
        // Removal may free the banner together with _onTap, so the callback is copied first and no
        // member is used afterwards. retain keeps the banner alive during the removal itself.
        const auto onTap = _onTap;
        Stage::instance().nativeLayer().removeChild(retain(this));
        if (onTap)
            onTap();
    });
}

}
