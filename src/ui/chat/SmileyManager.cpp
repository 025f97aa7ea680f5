/*
 * Turns a smiley's name into a picture ready to be placed on the display. The first request plays
 * through a sheet symbol frame by frame and keeps one bitmap for each frame label, so later
 * requests only need a lookup by name. Each request gets a Bitmap of its own, filled from that
 * store. A name without a frame still yields a picture, a plain square of the same size, so the
 * caller need not handle a missing smiley.
 */
#include "ui/chat/SmileyManager.h"

#include "logic/Logger.h"
#include "platform/display/Bitmap.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

// The frame labels of this symbol become the keys of the picture store, so renaming a frame there
// changes which names are found.
constexpr auto SHEET = "chat.SmileyContainer";
/// Each smiley is cut at twice the size at which it shows, to stay sharp on a large screen.
constexpr int CUT_SIZE = static_cast<int>(2 * SmileyManager::SMILEY_SIZE);
constexpr Color UNKNOWN_FILL = 0xFFFFFF;

}

// Pairs a name with its form in text. Neither side can be computed from the other: "_thumbs-down"
// goes with "(no)" and "_heart" with "<3", so both are spelled out. The length is fixed: an entry
// more than 102 does not compile, while one fewer leaves a last pair of null pointers.
const std::pair<const char*, const char*> SmileyManager::SMILEYS_REPLACEMENTS[102] = {
    { "_fist", "(fist)" },
    { "_coffee", "(coffee)" },
    { "_ninja", "(ninja)" },
    { "_pirate-flag", "(pirate-flag)" },
    { "_unamused", "(unamused)" },
    { "_thinking", "(thinking)" },
    { "_thumbs-down", "(no)" },
    { "_lightsaber", "(lightsaber)" },
    { "_4-leaf-clover", "(4-leaf-clover)" },
    { "_facepalm", "(facepalm)" },
    { "_broken-heart", "(broken-heart)" },
    { "_fire", "(fire)" },
    { "_hamburger-fries", "(hamburger-fries)" },
    { "_hankey", "(hankey)" },
    { "_pencil", "(pencil)" },
    { "_lips", "(lips)" },
    { "_microphone", "(microphone)" },
    { "_football", "(football)" },
    { "_alien", "(alien)" },
    { "_phone", "(phone)" },
    { "_didnt-hear-it", "(didnt-hear-it)" },
    { "__D", ":D" },
    { "_peace-symbol", "(peace-symbol)" },
    { "___D", "xD" },
    { "_O_o", "o_O" },
    { "_candle", "(candle)" },
    { "_;)", ";)" },
    { "_cool", "(cool)" },
    { "_icecream", "(icecream)" },
    { "_moon", "(moon)" },
    { "_rose", "(rose)" },
    { "_v-hand", "(v-hand)" },
    { "_wait", "(wait)" },
    { "_angel", "(angel)" },
    { "_controller", "(game)" },
    { "_in-your-face", "(in-your-face)" },
    { "_baseball-bat", "(baseball-bat)" },
    { "_music-note", "(music-note)" },
    { "_scream", "(scream)" },
    { "_sleeping", "(sleeping)" },
    { "__@", ":@" },
    { "_umbrella", "(umbrella)" },
    { "_sports-car", "(sports-car)" },
    { "__O", ":O" },
    { "_worried", "(worried)" },
    { "_tv", "(tv)" },
    { "_DX", "DX" },
    { "_tada", "(tada)" },
    { "_wine", "(wine)" },
    { "_lightning", "(lightning)" },
    { "_wasnt-me", "(wasnt-me)" },
    { "_heartEyes", "(inlove)" },
    { "_ghost", "(ghost)" },
    { "_airplane", "(airplane)" },
    { "_XD", "XD" },
    { "_sparkles", "(sparkles)" },
    { "_sword", "(sword)" },
    { "_present", "(_present)" },
    { "_clap", "(clap)" },
    { "_hand", "(hand)" },
    { "_smirk", "(smirk)" },
    { "_bat", "(bat)" },
    { "_D__", ":(" },
    { "_bomb", "(bomb)" },
    { "_kissing", ":*" },
    { "_skull", "(skull)" },
    { "_cigarette", "(cigarette)" },
    { "_wave", "(wave)" },
    { "_snowman", "(snowman)" },
    { "_cross", "(cross)" },
    { "_hearts-flying", "(hearts-flying)" },
    { "_cloud-raining", "(cloud-raining)" },
    { "_sun", "(sun)" },
    { "_T_T", "T_T" },
    { "_crown", "(crown)" },
    { "____", ":|" },
    { "_checkmark", "(checkmark)" },
    { "_waiting", "(waiting)" },
    { "_ok", "(ok)" },
    { "_dollars", "(money)" },
    { "_blush", "(blush)" },
    { "_didnt-see-it", "(didnt-see-it)" },
    { "_flower", "(flower)" },
    { "_giggle", "(giggle)" },
    { "_lalala", "(lalala)" },
    { "_heart", "<3" },
    { "_nerd", "(nerd)" },
    { "_thumbs-up", "(yes)" },
    { "___P", ":P" },
    { "_closed-lock", "(closed-lock)" },
    { "_light-bulb", "(light-bulb)" },
    { "_yawning", "(yawning)" },
    { "_rainbow", "(rainbow)" },
    { "_mask", "(mask)" },
    { "_heart-with-arrow", "(heart-with-arrow)" },
    { "_my-lips-are-sealed", "(my-lips-are-sealed)" },
    { "__))", ":)" },
    { "_ring", "(ring)" },
    { "_soccerball", "(soccerball)" },
    { "___", "-_-" },
    { "_apple", "(apple)" },
    { "_slapping", "(slapping)" },
};

Ref<Bitmap> SmileyManager::getSmiley(const std::string& name)
{
    // An empty store means that the sheet is still uncut. If the sheet had no labels, it would
    // stay empty and every call would try again.
    if (_pictures.empty())
        cutSheet();

    auto picture = make<Bitmap>();
    if (const auto found = _pictures.find(name); found != _pictures.end()) {
        picture->setBitmapData(found->second);
    } else {
        // A miss is not remembered, so the same unknown name is logged on each request.
        Logger::error("Smiley not found:", name);
        // Made at the first miss, then used for all unknown names.
        if (!_unknown)
            _unknown = make<BitmapData>(CUT_SIZE, CUT_SIZE, UNKNOWN_FILL);
        picture->setBitmapData(_unknown);
    }
    // Brings the picture from its cut size, twice as large, down to the size at which it shows.
    picture->setSize(SMILEY_SIZE, SMILEY_SIZE);
    return picture;
}

void SmileyManager::cutSheet()
{
    const auto sheet = make<MovieClip>(SHEET);
    sheet->stop();
    for (const auto& label : sheet->labels()) {
        sheet->gotoAndStop(label);
        // A new bitmap for each label, since the store keeps them all while the one sheet moves on
        // to its next frame.
        auto picture = BitmapData::forScreen(CUT_SIZE, CUT_SIZE);
        picture->draw(*sheet);
        _pictures.emplace(label, std::move(picture));
    }
}

}
