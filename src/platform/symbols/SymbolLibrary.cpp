#include "platform/symbols/SymbolLibrary.h"

#include "base/Installation.h"
#include "platform/EventLoop.h"
#include "platform/symbols/EmbeddedFonts.h"
#include "platform/symbols/format/SymbolReader.h"

namespace ombrix {

namespace {

/// One symbol a job, so that other work for the background thread need not wait for them all.
void readAheadFrom(std::shared_ptr<SymbolReader> reader, std::size_t index)
{
    const auto& names = reader->source().symbolNames();
    if (index >= names.size())
        return;
    EventLoop::instance().runInBackground(
        [reader, &name = names[index]] {
            // A fault is the first use's to report; off the app's thread, it would end the app.
            try {
                reader->timeline(name);
            } catch (const std::exception&) {
            }
        },
        [reader, index] { readAheadFrom(reader, index + 1); });
}

}

SymbolLibrary::SymbolLibrary()
    : SymbolLibrary(assetsDirectory() / "symbols")
{
}

SymbolLibrary::SymbolLibrary(const std::filesystem::path& folder)
    : _reader(std::make_shared<SymbolReader>(folder))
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

void SymbolLibrary::readAhead()
{
    readAheadFrom(_reader, 0);
}

bool SymbolLibrary::isRead(std::string_view name) const
{
    return _reader->isRead(name);
}

Color SymbolLibrary::color(std::string_view name) const
{
    return _reader->source().palette().parse(name).rgb();
}

}
