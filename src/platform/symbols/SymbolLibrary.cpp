/*
 * Serves symbols by name from one SymbolReader, which the library shares with its background jobs.
 * Timelines, names and theme colours all come from that reader, while text formats are gathered by
 * walking a timeline and those nested in it. Reading ahead is a chain of jobs, one for each index
 * into the list of names, and it goes through the same reader as a later request for a timeline.
 */
#include "platform/symbols/SymbolLibrary.h"

#include "base/Installation.h"
#include "platform/EventLoop.h"
#include "platform/symbols/EmbeddedFonts.h"
#include "platform/symbols/format/SymbolReader.h"
#include "platform/symbols/format/Timeline.h"

namespace ombrix {

namespace {

/// One symbol a job, so that other work for the background thread need not wait for them all.
void readAheadFrom(std::shared_ptr<SymbolReader> reader, std::size_t index)
{
    const auto& names = reader->source().symbolNames();
    // Ends the chain after the last name, and at once where there are no symbols.
    if (index >= names.size())
        return;
    // The job holds the reader by shared pointer, since it may outlast the library; the name is
    // held by reference and belongs to the reader's source.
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

void gatherFormats(const Timeline& timeline, std::vector<const Timeline*>& seen, std::vector<TextFormat>& formats)
{
    // A timeline that several layers use is walked once. The formats come out in the order in
    // which they are first met.
    if (std::ranges::find(seen, &timeline) != seen.end())
        return;
    seen.push_back(&timeline);
    for (const auto& layer : timeline.layers) {
        if (const auto* text = std::get_if<TextDesign>(&layer.content)) {
            if (std::ranges::find(formats, text->format) == formats.end())
                formats.push_back(text->format);
        } else if (const auto* inner = std::get_if<std::shared_ptr<const Timeline>>(&layer.content); inner && *inner)
            gatherFormats(**inner, seen, formats);
    }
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

std::vector<TextFormat> SymbolLibrary::textFormats(std::string_view name)
{
    std::vector<const Timeline*> seen;
    std::vector<TextFormat> formats;
    gatherFormats(*timeline(name), seen, formats);
    return formats;
}

Color SymbolLibrary::color(std::string_view name) const
{
    return _reader->source().palette().parse(name).rgb();
}

}
