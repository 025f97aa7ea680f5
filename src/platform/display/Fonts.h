#pragma once

#include "base/Scope.h"

#include <filesystem>
#include <map>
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

private:
    std::map<std::string, std::filesystem::path, std::less<>> _embedded;
    std::string _language;
};

}
