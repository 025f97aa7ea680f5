#pragma once

#include "platform/symbols/format/SymbolSource.h"
#include "platform/symbols/format/Timeline.h"

#include <mutex>
#include <shared_mutex>

namespace ombrix {

class Element;

/// Turns the declarations of a folder of symbol files into timelines, each at its first use.
/// Components, repeats and parameters are all worked out here. Throws SymbolError. timeline() and isRead() may be
/// called from any thread, and one thread reads at a time; the rest is for when no other thread reads.
class SymbolReader {
public:
    explicit SymbolReader(const std::filesystem::path& folder);

    const SymbolSource& source() const { return _source; }

    /// Takes "package.Name", or "Name" where only one package has it.
    std::shared_ptr<const Timeline> timeline(std::string_view name);
    /// Whether that symbol's timeline has been read, and read without fault. Takes "package.Name".
    bool isRead(std::string_view name) const;

    /// Each piece of art that the timelines read so far draw, with the place of one of its uses.
    const std::map<std::string, std::string>& artInUse() const { return _artInUse; }

    /// The same for the ids of translated words, and for font names.
    const std::map<std::string, std::string>& wordsInUse() const { return _wordsInUse; }
    const std::map<std::string, std::string>& fontsInUse() const { return _fontsInUse; }

private:
    using Declaration = SymbolSource::Declaration;
    struct Clock;
    struct Site;

    std::shared_ptr<const Timeline> findRead(const Declaration& symbol) const;
    std::shared_ptr<const Timeline> readSymbol(const Declaration& symbol);
    void readChildren(pugi::xml_node parent, Site site);
    void readElement(Element& element, Site& site);
    bool readDrawn(Element& element, const Site& site);
    void readContainer(Element& element, const Site& site);
    void readRepeat(Element& element, const Site& site);
    void readFrame(Element& element, const Site& site);
    void readUse(Element& element, const Site& site);
    void readComponent(const Declaration& component, Element& use, const Site& site);
    void expand(const Declaration& component, const Variables& parameters, Element& use, const Site& site);

    Variables bindParameters(const Declaration& component, Element& use) const;
    std::vector<Variables> tableRows(Element& repeat, const Variables& variables) const;
    const Declaration& require(SymbolSource::Kind kind, const std::string& name, pugi::xml_node user) const;

    SymbolSource _source;
    std::map<const Declaration*, std::shared_ptr<const Timeline>> _timelines;
    std::map<std::string, std::string> _artInUse, _wordsInUse, _fontsInUse;
    int _depth = 0;
    std::mutex _readingMutex;
    mutable std::shared_mutex _timelinesMutex;
};

}
