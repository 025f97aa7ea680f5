/*
 * Draws two house ads, a banner at the bottom of the stage and a full-screen interstitial with a
 * close button. Both take their text from creative(), which goes by the device's language, and
 * their scale from designScale(), which goes by the stage's width. The stage and the device must
 * therefore be ready before init() runs. The banner just shows itself, while the interstitial
 * takes the focus and the keys, and tells its listeners through closed when it goes.
 */
#include "phone/HouseAds.h"

#include "platform/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace ombrix {

namespace {

constexpr Color GROUND = 0x17323B;
constexpr Color ACCENT = 0xF2B33D;
constexpr Color LIGHT_INK = 0xFFFFFF;
constexpr Color TAG_COLOR = 0x8FA7AE;

/// The game's design width, by which it scales the room that it leaves for a banner: less on a tablet.
constexpr double DESIGN_WIDTH = 640;
// Heights for a stage 640 wide; creativeSize() scales them to the real one.
constexpr double BANNER_DESIGN_HEIGHT = 96;
constexpr double TABLET_BANNER_DESIGN_HEIGHT = 90;

constexpr double MARGIN = 24;
constexpr double CLOSE_SIZE = 88;

constexpr auto PRODUCT = "Ombrix Plus";

/// The network serves its creatives in the phone's language, and in English where it has none.
struct Creative {
    std::string_view language;
    std::string_view promise;
    std::string_view tag;
};

// English must stay first, as creative() falls back to the first entry.
constexpr Creative CREATIVES[] = {
    { "en", "No more ads, and 200 bonus coins.", "Ad" },
    { "de", "Keine Werbung mehr und 200 Bonusmünzen.", "Anzeige" },
    { "es", "Sin anuncios y con 200 monedas extra.", "Anuncio" },
    { "fr", "Fini les pubs, et 200 pièces en cadeau.", "Pub" },
    { "it", "Niente più pubblicità e 200 monete bonus.", "Annuncio" },
    { "ja", "広告なし、さらにボーナス200コイン。", "広告" },
    { "pt", "Sem anúncios e com 200 moedas de bônus.", "Anúncio" },
    { "nl", "Geen advertenties meer en 200 bonusmunten.", "Advertentie" },
    { "tr", "Reklamsız oyun ve 200 bonus jeton.", "Reklam" },
    { "id", "Tanpa iklan, plus bonus 200 koin.", "Iklan" },
    { "ko", "광고 없이, 보너스 코인 200개까지.", "광고" },
    { "ru", "Без рекламы и 200 бонусных монет.", "Реклама" },
    { "zh", "无广告，再送 200 金币。", "广告" },
};

const Creative& creative()
{
    const std::string_view language = Device::instance().facts().language;
    for (const auto& each : CREATIVES) {
        // Comparing only the start lets a tag with a region match: pt-BR finds pt. The first match
        // wins.
        if (language.starts_with(each.language))
            return each;
    }
    return CREATIVES[0];
}

// The box's height may be 0, since the field grows with its wrapped text; its width decides where
// lines break.
Ref<TextField> addLine(Sprite& parent, std::string_view text, const TextFormat& format, Rect box)
{
    const auto field = parent.add<TextField>(format, box.size());
    field->setWordWrap(true);
    field->setAutoSize(AutoSize::Left);
    field->setText(text);
    field->setPosition(box.x, box.y);
    return field;
}

double designScale()
{
    // A stage 1280 wide gives 2, one 320 wide gives 0.5.
    return Stage::instance().stageWidth() / DESIGN_WIDTH;
}

/// The banner's product, promise and tag.
std::array<TextFormat, 3> bannerFormats()
{
    // HouseBanner::init() unpacks these by position, so their order must not change.
    const double scale = designScale();
    return { TextFormat { .size = 30 * scale, .color = ACCENT, .bold = true },
        TextFormat { .size = 24 * scale, .color = LIGHT_INK },
        TextFormat { .size = 18 * scale, .color = TAG_COLOR, .align = Align::Right } };
}

}

std::vector<TextFormat> HouseBanner::textFormats()
{
    // Shares its source with init(), so a caller gets the very formats that the banner is drawn
    // with.
    const auto formats = bannerFormats();
    return { formats.begin(), formats.end() };
}

Size HouseBanner::creativeSize()
{
    // On a stage 750 wide a phone gets 96 * 750 / 640 = 112.5, rounded to 113; an iPad with a
    // stage 1536 wide gets 90 * 2.4 = 216.
    const bool isTablet = Device::instance().facts().model.starts_with("iPad");
    const double height = isTablet ? TABLET_BANNER_DESIGN_HEIGHT : BANNER_DESIGN_HEIGHT;
    return { Stage::instance().stageWidth(), std::round(height * designScale()) };
}

void HouseBanner::init()
{
    setName(NAME);
    const auto [width, height] = creativeSize();
    const double scale = designScale();
    graphics().fillRect({ 0, 0, width, height }, GROUND).fillRect({ 0, 0, 10 * scale, height }, ACCENT);

    const double left = 34 * scale;
    const auto [product, promise, tag] = bannerFormats();
    addLine(*this, PRODUCT, product, { left, 12 * scale, width, 0 });
    addLine(*this, creative().promise, promise, { left, 52 * scale, width, 0 });
    // The box starts at 0 and is one margin narrower than the banner, so the right-aligned tag
    // ends 24 design units before the edge.
    addLine(*this, creative().tag, tag, { 0, 8 * scale, width - MARGIN * scale, 0 });
    // Uses the same rounded height that was drawn, so the banner's lower edge meets that of the
    // stage.
    setY(Stage::instance().stageHeight() - height);
}

void HouseInterstitial::init()
{
    const auto& stage = Stage::instance();
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    const double scale = designScale();
    setName(NAME);
    graphics().fillRect({ 0, 0, width, height }, GROUND);

    // Title and promise are placed from the middle, the title 120 design units above it, so a
    // taller stage just adds room above and below.
    const double middle = height / 2;
    const TextFormat title { .size = 64 * scale, .color = ACCENT, .bold = true, .align = Align::Center };
    addLine(*this, PRODUCT, title, { 0, middle - 120 * scale, width, 0 });
    const TextFormat promise { .size = 34 * scale, .color = LIGHT_INK, .align = Align::Center };
    addLine(*this, creative().promise, promise, { 2 * MARGIN, middle, width - 4 * MARGIN, 0 });
    addLine(*this, creative().tag, { .size = 22 * scale, .color = TAG_COLOR },
        { MARGIN * scale, MARGIN * scale, width, 0 });

    const auto close = add<Sprite>();
    close->setName("close");
    close->setTouchChildren(false);
    const double size = CLOSE_SIZE * scale;
    // On a stage 640 wide the button is 88 across and the arm 17.6, so the cross runs from 26.4 to
    // 61.6 on both axes.
    const double arm = size / 5;
    const Point centre { size / 2, size / 2 };
    close->graphics()
        .fill(Path::circle(centre, size / 2), { 0x000000, 0.35 })
        .stroke(Path()
                    .moveTo({ centre.x - arm, centre.y - arm })
                    .lineTo({ centre.x + arm, centre.y + arm })
                    .moveTo({ centre.x - arm, centre.y + arm })
                    .lineTo({ centre.x + arm, centre.y - arm }),
            LIGHT_INK, 4 * scale);
    // Leaves one scaled margin at the right: on a stage 640 wide, x is 640 - 88 - 24 = 528.
    close->setPosition(width - size - MARGIN * scale, MARGIN * scale);
    close->on(TouchEvent::CLICK, this, &HouseInterstitial::close);

    on(Event::ADDED_TO_STAGE, this, [this] { Stage::instance().setFocus(retain(this)); });
    on(KeyEvent::DOWN, this, &HouseInterstitial::onKey);
}

void HouseInterstitial::onKey(KeyEvent& event)
{
    // Keys that do not close the ad are swallowed too. Enter is one of them, unlike in AlertView.
    event.stopPropagation();
    event.preventDefault();
    if (event.key() == Key::Back)
        close();
}

void HouseInterstitial::close()
{
    // Without a parent the ad is closed already, so a second call does not dispatch closed again.
    if (!parent())
        return;
    // The removal comes first, so that listeners of closed find the native layer without the ad.
    Stage::instance().nativeLayer().removeChild(retain(this));
    closed.dispatch();
}

}
