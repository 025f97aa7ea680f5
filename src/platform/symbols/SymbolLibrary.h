#pragma once

#include "base/Scope.h"
#include "platform/display/Color.h"
#include "platform/display/TextFormat.h"

#include <filesystem>
#include <functional>

namespace ombrix {

class SymbolReader;
struct Timeline;

/// The symbols that MovieClips are made from: by default those that the build has baked. See docs/symbols.md.
class SymbolLibrary : public Singleton<SymbolLibrary> {
public:
    using Translator = std::function<std::string(const std::string& id)>;

    SymbolLibrary();
    explicit SymbolLibrary(const std::filesystem::path& folder);
    ~SymbolLibrary() override;

    /// Each as "package.Name".
    const std::vector<std::string>& symbolNames() const;

    /// Throws SymbolError for an unknown or broken symbol.
    Ref<const Timeline> timeline(std::string_view name);

    /// Reads every symbol off the app's thread, one after the other, so that no screen waits for its own when it
    /// first shows. A broken one is left for its first use to report.
    void readAhead();
    bool isRead(std::string_view name) const;

    /// The formats of the symbol's texts, and of those of the clips inside it, each once. Throws SymbolError.
    std::vector<TextFormat> textFormats(std::string_view name);

    /// A colour of the theme, such as "sky" or "green-dark". Throws for an unknown one.
    Color color(std::string_view name) const;

    /// Gives the words that symbols `say`. Until there is one, they show their ids.
    void setTranslator(Translator translator) { _translator = std::move(translator); }
    std::string translate(const std::string& id) const { return _translator ? _translator(id) : id; }

    /// Whether the fields that code fills start with their `sample`, as in the gallery, instead of empty.
    bool showsSamples() const { return _showsSamples; }
    void setShowsSamples(bool showsSamples) { _showsSamples = showsSamples; }

private:
    std::shared_ptr<SymbolReader> _reader;
    Translator _translator;
    bool _showsSamples = false;
};

}
