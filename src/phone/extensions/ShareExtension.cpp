/*
 * Builds the share sheet from the app's text, link and PNG, and reports the activity that the
 * player completes. The work happens in the callbacks of the choices, which run after show has
 * returned and so own copies of what they need.
 */
#include "phone/extensions/ShareExtension.h"

#include "base/Text.h"
#include "phone/Clipboard.h"
#include "phone/SystemSheet.h"
#include "phone/extensions/PhotoAlbumExtension.h"
#include "platform/display/BitmapData.h"

namespace ombrix {

namespace {

namespace share = extension::share;

/// The text with its link, unless it holds that already.
std::string sharedText(const Json& sheet)
{
    auto text = textAt(sheet, "defaultText");
    const auto link = flagAt(sheet, "hasDefaultLink") ? textAt(sheet, "defaultLink") : "";
    // "Look" with a link becomes two lines; with no text, the link stands alone without a line
    // break before it.
    if (!link.empty() && !contains(text, link))
        text += (text.empty() ? "" : "\n") + link;
    return text;
}

Ref<BitmapData> pictureOf(const Json& png)
{
    if (!png.is_binary())
        return nullptr;
    const auto& bytes = png.get_binary();
    return BitmapData::decode(std::string(bytes.begin(), bytes.end()));
}

}

ShareExtension::ShareExtension()
{
    define(this, share::SHOW, &ShareExtension::show);
}

void ShareExtension::show(const Json& arguments)
{
    const auto text = sharedText(element(arguments, 0));
    const Json png = element(arguments, 1);
    // Keeps the extension alive until the sheet lets go of its choices.
    const auto self = retain(this);

    std::vector<SystemSheet::Choice> choices;
    choices.push_back({ .name = COPY, .label = "Copy", .chosen = [self, text] {
                           Clipboard::instance().setText(text);
                           self->postStatus(share::SUCCESS, COPY);
                       } });
    // Without a picture that decodes, the sheet has neither a preview nor the choice to save.
    const auto picture = pictureOf(png);
    if (picture) {
        choices.push_back({ .name = SAVE_PICTURE, .label = "Save Picture", .chosen = [self, png] {
                               // Saves the PNG as it came. When that fails, no status is posted.
                               if (PhotoAlbumExtension::addPicture(png))
                                   self->postStatus(share::SUCCESS, SAVE_PICTURE);
                           } });
    }
    choices.push_back({ .name = "cancel", .label = "Cancel" });
    SystemSheet::show(
        { .name = SHEET, .title = "Share", .message = text, .picture = picture, .choices = std::move(choices) });
}

}
