#pragma once

#include "base/Scope.h"
#include "platform/display/TextFormat.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>

namespace ombrix {

/// The fonts that a TextFormat can name. Whatever a font lacks is drawn from the device's fonts for other scripts and
/// emoji.
class Fonts : public Singleton<Fonts> {
public:
    /// Gives a font file a name. The file is read when it is first needed; an unreadable one throws then.
    void embed(std::string name, std::filesystem::path file) { _embedded[std::move(name)] = std::move(file); }

    /// Null unless a font of that name is embedded.
    const std::filesystem::path* embeddedFile(std::string_view name) const;

    /// Whether an embedded font itself has every character of the text. No font has a line break.
    bool hasGlyphs(std::string_view name, std::string_view text) const;

    /// The fonts that the device offers.
    static std::vector<std::string> deviceFontNames();

    /// Chinese, Japanese and Korean write some characters differently: "zh", "ja" or "ko" picks the form for later
    /// texts.
    const std::string& language() const { return _language; }
    void setLanguage(std::string language) { _language = std::move(language); }

    /// Loads the faces of these formats at their sizes ahead of the texts that need them, a few in each frame. The
    /// first text in a face and size otherwise pays for finding the face, opening it and readying its shaper: as much
    /// as laying out a dozen short texts. Faces serve only the thread that loaded them, so this is done on the app's
    /// thread, where text is laid out. A face that was prepared already costs nothing.
    void prepare(std::span<const TextFormat> formats);

    /// Whether faces wait to be loaded.
    bool isPreparing() const { return !_waiting.empty(); }

private:
    /// What picks a face: the rest of a format only colours or places the text.
    struct Face {
        std::string font;
        int size;
        bool bold;
        bool italic;

        auto operator<=>(const Face&) const = default;
    };

    void loadSome();

    std::map<std::string, std::filesystem::path, std::less<>> _embedded;
    std::string _language;
    std::set<Face> _prepared;
    std::deque<Face> _waiting;
};

}
