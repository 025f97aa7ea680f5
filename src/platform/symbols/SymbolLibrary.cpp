#include "platform/symbols/SymbolLibrary.h"

#include "base/Installation.h"
#include "platform/symbols/EmbeddedFonts.h"
#include "platform/symbols/format/SymbolReader.h"

namespace ombrix {

SymbolLibrary::SymbolLibrary()
    : SymbolLibrary(assetsDirectory() / "symbols")
{
}

SymbolLibrary::SymbolLibrary(const std::filesystem::path& folder)
    : _reader(std::make_unique<SymbolReader>(folder))
{
    initFonts();
}

SymbolLibrary::~SymbolLibrary() = default;

const std::vector<std::string>& SymbolLibrary::symbolNames() const
{
    return _reader->source().symbolNames();
}

Ref<const Timeline> SymbolLibrary::timeline(std::string_view name)
{
    return _reader->timeline(name);
}

Color SymbolLibrary::color(std::string_view name) const
{
    return _reader->source().palette().parse(name).rgb();
}

}
