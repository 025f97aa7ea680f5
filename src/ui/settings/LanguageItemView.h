#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// A row of the language page: the language's own name, and a tick when it is the one in use.
class LanguageItemView final : public MovieClip {
public:
    /// An id that the table of names lacks shows as it is.
    explicit LanguageItemView(std::string languageId);

    const std::string& lang() const { return _lang; }
    void setTicked(bool isTicked);

    /// What a speaker of each language calls it.
    static std::string_view humanReadableName(std::string_view languageId);

private:
    std::string _lang;
};

}
