/*
 * Turns symbol declarations into timelines by walking their XML and adding layers to the list that
 * the current Site points at. timeline() takes the reading lock, readSymbol() starts a fresh
 * Clock, and readChildren() and readElement() then call each other down the tree. The Site handed
 * along carries the layers, the clock, the variables in scope and the content given to a
 * component. A clock is settled only after the children are read, since they add the key frames,
 * stills and effects it works from. Finished timelines are kept by declaration, so a symbol read
 * without fault is not read again.
 */
#include "platform/symbols/format/SymbolReader.h"

#include "base/Text.h"
#include "platform/symbols/SymbolError.h"
#include "platform/symbols/format/Element.h"
#include "platform/symbols/format/LayerReading.h"

#include <fmt/format.h>

#include <ranges>
#include <span>

namespace ombrix {

using Kind = SymbolSource::Kind;

/// Gathers what the elements that count one timeline's frames say about it.
struct SymbolReader::Clock {
    Timeline& timeline;
    int stillFrames = 0; ///< How many <frame> elements there were.
    bool hasEffects = false;

    /// Settles the length, the stops and the loop. `source` gives the element that speaks for each attribute.
    template<class Source>
    void settle(Source source)
    {
        auto& keyFrames = timeline.keyFrames;
        // Keeps the set from being empty, as its last entry is read below. It also means that a
        // length under 1 is refused.
        keyFrames.insert(1);
        Element& stop = source("stop");
        const auto stops = splitWords(stop.text("stop"));
        for (const auto& word : stops) {
            if (word != "end" && word != "all")
                timeline.stops.insert(stop.frame(word));
        }
        Element& loop = source("loop");
        if (loop.has("loop"))
            timeline.loopStart = loop.frame(loop.text("loop"));
        Element& frames = source("frames");
        // Without "frames" the last key frame gives the length: key frames 1, 5 and 12 make 12
        // frames. A given length of 10 would then throw, because frame 12 is in use.
        timeline.frameCount = frames.has("frames") ? frames.frame(frames.text("frames")) : *keyFrames.rbegin();
        if (*keyFrames.rbegin() > timeline.frameCount)
            throw BadValue(
                fmt::format("frame {} is used, but there are only {}", *keyFrames.rbegin(), timeline.frameCount));

        // The words "end" and "all" are handled only from here on, as they need the settled
        // length. An element that names neither stops nor a loop gets its stops by default, from
        // its effects and its stills.
        const bool unspoken = stops.empty() && !loop.has("loop");
        if (std::ranges::count(stops, "end") || (unspoken && hasEffects))
            timeline.stops.insert(timeline.frameCount);
        // With nothing said, three <frame> elements put stops on frames 1, 2 and 3. With "all",
        // every frame up to the settled length gets one.
        const int stills = std::ranges::count(stops, "all") ? timeline.frameCount : unspoken ? stillFrames : 0;
        for (int frame = 1; frame <= stills; ++frame)
            timeline.stops.insert(frame);
    }
};

/// Where the element being read lands.
struct SymbolReader::Site {
    /// What the user of a component wrote inside it.
    struct Filling {
        pugi::xml_node node;
        // A reference to the Site in expand(), valid only while that call runs. It keeps the
        // variables and the outer filling that the user's content must be read with.
        const Site& site;
        bool placed = false;
    };

    std::vector<Layer>* layers;
    // Independent of `layers`: inside a group the layers go to the group's timeline, while frames
    // still count on the clock outside.
    Clock* clock;
    Variables variables;
    Filling* filling = nullptr;

    Site within(Timeline& timeline, Clock& itsClock) const
    {
        return { &timeline.layers, &itsClock, variables, filling };
    }

    std::shared_ptr<Timeline> newTimeline(bool ownFrames) const
    {
        auto timeline = std::make_shared<Timeline>();
        // Errors name the symbol by way of the clock's timeline, so nested timelines must carry
        // the same file and symbol.
        timeline->file = clock->timeline.file;
        timeline->symbol = clock->timeline.symbol;
        timeline->followsParent = !ownFrames;
        return timeline;
    }

    void add(Layer layer) const
    {
        // Noted on the clock and not on the list of layers, so an effect inside a group still
        // counts for the timeline whose frames it runs on.
        clock->hasEffects |= layer.entry || layer.exit;
        layers->push_back(std::move(layer));
    }

    /// Moves the layers from `first` on, and keeps them within a span.
    void confine(std::size_t first, Point offset, int from = 1, int to = Layer::OPEN_END) const
    {
        for (auto& layer : std::span(*layers).subspan(first)) {
            layer.x.shift(offset.x);
            layer.y.shift(offset.y);
            // A span can only shrink here. A layer on frames 3 to 8 that is confined to 5 to 20
            // ends up on 5 to 8.
            layer.from = std::max(layer.from, from);
            layer.to = std::min(layer.to, to);
        }
    }
};

namespace {

// Limits how many readChildren() calls are open at once, over symbols, components, containers,
// repeats and slots together.
constexpr int DEEPEST_NESTING = 40;
// Larger counts are cut to this without an error. Repeats over a table or a list of words are not
// limited by it.
constexpr double MOST_REPEATS = 1000;

/// On a component, these describe its timeline. All its other attributes are parameters.
const std::set<std::string_view> TIMELINE_ATTRIBUTES = { "name", "frames", "stop", "loop", "box", "slice" };

std::optional<Rect> readRect(Element& element, const char* attribute)
{
    const auto words = splitWords(element.text(attribute));
    if (words.empty())
        return std::nullopt;
    if (words.size() != 4)
        throw BadValue(fmt::format("\"{}\" takes x, y, width and height", attribute));
    return Rect { element.evaluate(words[0]), element.evaluate(words[1]), element.evaluate(words[2]),
        element.evaluate(words[3]) };
}

/// Picks the element that speaks for an attribute: `first` where it has it, else `second`.
auto firstOf(Element& first, Element& second)
{
    // The lambda holds both elements by reference, so they must outlive it.
    return [&](const char* attribute) -> Element& { return first.has(attribute) ? first : second; };
}

// For elements with no defaults behind them, in the form that settle() and readExtents() expect.
auto only(Element& element)
{
    return firstOf(element, element);
}

template<class Source>
void readExtents(Timeline& timeline, Source source)
{
    timeline.box = readRect(source("box"), "box");
    timeline.sliceGrid = readRect(source("slice"), "slice");
}

/// Sets a variable to the value of `text` where that is arithmetic. Plain digits stay as written: they may be a colour.
void assign(Variables& target, const char* name, const std::string& text, const Variables& scope)
{
    const auto number = scope.tryEvaluate(text);
    // "E" is among the plain characters because hex digits such as 1234E5 also read as a number
    // with an exponent. So "112233" and "1234E5" stay text, while "2*8" is stored as 16.
    if (number && text.find_first_not_of("0123456789E") != std::string::npos)
        target.set(name, *number);
    else
        target.set(name, text);
}

/// How far a component's drawing moves so that its middle lies where `cx` and `cy` say.
Point centeringOffset(Element& use, const Variables& parameters)
{
    const auto anchor = readAnchor(use);
    // An anchor of 0.5 and 0.5 with w 40 and h 20 moves the drawing by -20 and -10. A component
    // without a numeric w or h does not move along that axis.
    return { -anchor.x * parameters.tryEvaluate("w").value_or(0), -anchor.y * parameters.tryEvaluate("h").value_or(0) };
}

}

SymbolReader::SymbolReader(const std::filesystem::path& folder)
    : _source(folder)
{
}

std::shared_ptr<const Timeline> SymbolReader::timeline(std::string_view name)
{
    try {
        const auto& symbol = require(Kind::Symbol, std::string(name), {});
        // One read already need not wait while another thread reads some other symbol.
        if (auto known = findRead(symbol))
            return known;
        // Another thread may have read this symbol during the wait, so readSymbol() looks it up
        // once more.
        const std::scoped_lock reading(_readingMutex);
        // An error leaves readChildren() without lowering the depth again, so each outermost read
        // starts the count afresh.
        _depth = 0;
        return readSymbol(symbol);
    } catch (const BadValue& problem) {
        throw SymbolError(problem.what());
    }
}

bool SymbolReader::isRead(std::string_view name) const
{
    const auto* symbol = _source.find(Kind::Symbol, name);
    return symbol && findRead(*symbol);
}

std::shared_ptr<const Timeline> SymbolReader::findRead(const Declaration& symbol) const
{
    const std::shared_lock lock(_timelinesMutex);
    // The address of a declaration serves as its key. That holds because the source adds no
    // declarations after its construction and its map nodes stay in place.
    const auto known = _timelines.find(&symbol);
    return known == _timelines.end() ? nullptr : known->second;
}

std::shared_ptr<const Timeline> SymbolReader::readSymbol(const Declaration& symbol)
{
    // Only the thread that reads changes the timelines, so it looks them up without waiting.
    if (const auto known = _timelines.find(&symbol); known != _timelines.end())
        return known->second;

    auto timeline = std::make_shared<Timeline>();
    timeline->file = symbol.package + ".xml";
    timeline->symbol = symbol.qualifiedName();
    timeline->isSymbol = true;
    Clock clock { *timeline };
    const Site site { &timeline->layers, &clock, _source.constants() };
    try {
        Element element(symbol.node, site.variables, _source.palette(), timeline->keyFrames);
        element.withdraw("name");
        if (element.has("extends")) {
            // A symbol that extends a component is read like one use of it, drawn straight into
            // the symbol's own timeline. For length, stops, loop and extents the symbol's
            // attributes come before the component's.
            const auto& component = require(Kind::Component, element.text("extends"), symbol.node);
            const auto parameters = bindParameters(component, element);
            Element defaults(component.node, parameters, _source.palette(), timeline->keyFrames);
            expand(component, parameters, element, site);
            const auto place = readPlacement(element);
            site.confine(0, { place.x.at(1), place.y.at(1) });
            clock.settle(firstOf(element, defaults));
            readExtents(*timeline, firstOf(element, defaults));
        } else {
            readChildren(symbol.node, site);
            clock.settle(only(element));
            readExtents(*timeline, only(element));
        }
        element.rejectUnread();
    } catch (const BadValue& problem) {
        throw SymbolError(fmt::format("{}: in {}: {}", _source.placeOf(symbol.node), symbol.name, problem.what()));
    }
    // A timeline is stored only once it is whole, so a symbol whose reading threw is tried again
    // at the next request. The lock covers just this insertion, and threads asking for finished
    // symbols need not wait for the parsing.
    const std::scoped_lock lock(_timelinesMutex);
    return _timelines[&symbol] = timeline;
}

// `site` is taken by value on purpose: a <let> changes this copy, so it reaches the later siblings
// and what they hold, and ends with the parent.
void SymbolReader::readChildren(pugi::xml_node parent, Site site)
{
    ++_depth;
    for (const auto node : parent.children()) {
        try {
            // This is what ends a cycle. A symbol is stored only after it is read, so one that
            // places itself is entered again and again until the depth passes the limit.
            if (_depth > DEEPEST_NESTING)
                throw BadValue("a symbol or component holds itself");
            // By default pugixml drops comments and blank text, so a node that is no element is
            // normally stray words.
            if (node.type() != pugi::node_element)
                throw BadValue("words stand outside a <text>");
            Element element(node, site.variables, _source.palette(), site.clock->timeline.keyFrames);
            // An element that is switched off is neither read nor checked for unread attributes,
            // and a component it names is not expanded.
            if (element.condition("if", true) && !element.condition("unless", false)) {
                readElement(element, site);
                element.rejectUnread();
            }
        } catch (const BadValue& problem) {
            throw SymbolError(
                fmt::format("{}: in {}: {}", _source.placeOf(node), site.clock->timeline.symbol, problem.what()));
        }
    }
    --_depth;
}

void SymbolReader::readElement(Element& element, Site& site)
{
    // Built-in tags and drawings come before components and symbols. A component named "group" can
    // therefore be reached only through <use component="group">.
    const auto tag = element.tag();
    if (tag == "let") {
        // Each attribute is assigned before the next is read, so a later one can build on an
        // earlier one.
        for (const auto variable : element.node().attributes())
            assign(site.variables, variable.name(), element.text(variable.name()), site.variables);
    } else if (tag == "label") {
        site.clock->timeline.labels.push_back(
            { element.requiredText("name"), element.frame(element.requiredText("at")) });
    } else if (tag == "slot") {
        if (!site.filling)
            throw BadValue("<slot> stands outside a component");
        site.filling->placed = true;
        // The content lands in the component's layers and on its clock, but is read with the
        // variables of the place that wrote it. Passing on the user's own filling makes a <slot>
        // inside that content mean the next component out. Each <slot> reads the content anew.
        const auto& user = site.filling->site;
        readChildren(site.filling->node, { site.layers, site.clock, user.variables, user.filling });
    } else if (tag == "repeat") {
        readRepeat(element, site);
    } else if (tag == "frame") {
        readFrame(element, site);
    } else if (tag == "group" || tag == "holder" || tag == "mask" || tag == "clip") {
        readContainer(element, site);
    } else if (!readDrawn(element, site)) {
        readUse(element, site);
    }
}

bool SymbolReader::readDrawn(Element& element, const Site& site)
{
    if (element.tag() == "text") {
        const auto style = element.has("style") ? element.text("style") : "body";
        element.inherit(require(Kind::Style, style, element.node()).node);
    }
    auto layer = readDrawing(element);
    if (!layer)
        return false;
    // Only child elements are refused here, since a <text> holds its words as a text node.
    if (element.node().find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; }))
        throw BadValue(fmt::format("<{}> cannot hold other elements", element.tag()));

    const auto noteUse = [&](auto& uses, const std::string& name) {
        // The first use of a name is the one kept; empty names are left out.
        if (!name.empty() && !uses.contains(name))
            uses[name] = fmt::format("{}: in {}", _source.placeOf(element.node()), site.clock->timeline.symbol);
    };
    if (const auto* art = std::get_if<ArtDesign>(&layer->content))
        noteUse(_artInUse, art->source);
    if (const auto* text = std::get_if<TextDesign>(&layer->content)) {
        // The label of a component that was given none.
        if (layer->name.empty() && text->text.empty() && text->translationId.empty() && text->sample.empty())
            return true;
        noteUse(_wordsInUse, text->translationId);
        noteUse(_fontsInUse, text->format.font);
    }
    site.add(std::move(*layer));
    return true;
}

void SymbolReader::readContainer(Element& element, const Site& site)
{
    // Only <clip> has frames of its own. The other containers get a timeline that follows its
    // parent: their children count on the outer clock, and no length is settled for them.
    const bool ownFrames = element.tag() == "clip";
    const auto timeline = site.newTimeline(ownFrames);
    Clock clock { *timeline };
    readChildren(element.node(), site.within(*timeline, ownFrames ? clock : *site.clock));
    readExtents(*timeline, only(element));
    auto layer = readPlacement(element);
    if (ownFrames) {
        // The order matters: the placement above is read while the element still counts with the
        // surrounding timeline, but the clip's length, stops and loop belong to its own frames.
        element.countFramesIn(timeline->keyFrames);
        clock.settle(only(element));
    }
    layer.masksParent = element.tag() == "mask";
    layer.content = timeline;
    site.add(std::move(layer));
}

void SymbolReader::readRepeat(Element& element, const Site& site)
{
    // Each round has its own copy of the variables, so what one round sets with <let> does not
    // reach the next. The table comes before the list of words, and that before the count.
    std::vector<Variables> rounds;
    if (element.has("table")) {
        rounds = tableRows(element, site.variables);
    } else if (element.has("each")) {
        for (const auto& word : splitWords(element.text("each")))
            rounds.emplace_back(site.variables).set("item", word);
    } else {
        rounds.assign(std::size_t(std::clamp(element.number("count"), 0.0, MOST_REPEATS)), site.variables);
    }

    const auto indexName = element.has("index") ? element.text("index") : "i";
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        // The index starts at 0, and it is set last, so it replaces a table column or an "item" of
        // the same name.
        rounds[index].set(indexName, double(index));
        readChildren(element.node(), { site.layers, site.clock, rounds[index], site.filling });
    }
}

void SymbolReader::readFrame(Element& element, const Site& site)
{
    // The frames on one clock are numbered in the order they are read, so the third <frame> asks
    // for frame 3, also when a repeat makes them.
    const int frame = element.frame(std::to_string(++site.clock->stillFrames));
    if (element.has("label"))
        site.clock->timeline.labels.push_back({ element.text("label"), frame });
    // Remembered as an index because the list may move in memory as it grows. Only layers added
    // after this point are confined to the frame.
    const auto first = site.layers->size();
    readChildren(element.node(), site);
    site.confine(first, {}, frame, frame);
}

void SymbolReader::readUse(Element& element, const Site& site)
{
    const bool spelledOut = element.tag() == "use";
    const auto name = !spelledOut ? std::string(element.tag())
        : element.has("symbol")   ? element.text("symbol")
                                  : element.requiredText("component");
    // A name is tried as a component first and as a symbol second, and the package of the using
    // element settles a name that several packages share.
    if (const auto* component = _source.find(Kind::Component, name, element.node()))
        return readComponent(*component, element, site);

    const auto* symbol = _source.find(Kind::Symbol, name, element.node());
    if (!symbol)
        throw BadValue(fmt::format("there is no element, component or symbol \"{}\"", name));
    if (element.node().first_child())
        throw BadValue("a placed symbol cannot hold other elements");
    auto layer = readPlacement(element);
    layer.content = readSymbol(*symbol);
    site.add(std::move(layer));
}

void SymbolReader::readComponent(const Declaration& component, Element& use, const Site& site)
{
    const auto parameters = bindParameters(component, use);
    // Frames in the component's own attributes first count in this set, which is dropped, so they
    // add no key frames to the timeline around the use.
    std::set<int> unusedKeyFrames;
    Element defaults(component.node, parameters, _source.palette(), unusedKeyFrames);
    const auto source = firstOf(use, defaults);
    const auto has = [&](const char* attribute) { return source(attribute).has(attribute); };
    const bool ownFrames = has("frames") || has("stop") || has("loop");
    auto layer = readPlacement(use);

    // A use that needs neither frames, extents nor a layer of its own is dissolved. Its layers
    // join the surrounding list and clock, shifted to the place of the use at frame 1 and kept
    // within its span. Any other use becomes one layer that holds a timeline.
    if (!ownFrames && !has("box") && !has("slice") && !needsOwnLayer(use)) {
        const auto first = site.layers->size();
        expand(component, parameters, use, site);
        return site.confine(first, { layer.x.at(1), layer.y.at(1) }, layer.from, layer.to);
    }

    const auto timeline = site.newTimeline(ownFrames);
    Clock clock { *timeline };
    expand(component, parameters, use, site.within(*timeline, ownFrames ? clock : *site.clock));
    readExtents(*timeline, source);
    // Both elements must count in the new timeline before it is settled, as either may speak for
    // the length, the stops or the loop.
    if (ownFrames) {
        use.countFramesIn(timeline->keyFrames);
        defaults.countFramesIn(timeline->keyFrames);
        clock.settle(source);
    }
    layer.content = timeline;
    site.add(std::move(layer));
}

// Reads the component's children with the parameters alone in scope, so the user's variables reach
// them only through attributes. The user's own content waits in `filling` for a <slot>.
void SymbolReader::expand(const Declaration& component, const Variables& parameters, Element& use, const Site& site)
{
    Site::Filling filling { use.node(), site };
    const auto first = site.layers->size();
    try {
        readChildren(component.node, { site.layers, site.clock, parameters, &filling });
    } catch (const SymbolError& error) {
        // Each component on the way out adds a line, so the message runs from the fault to the
        // outermost use.
        throw SymbolError(
            fmt::format("{}\n  within <{}> at {}", error.what(), component.name, _source.placeOf(use.node())));
    }
    site.confine(first, centeringOffset(use, parameters));
    // Where no <slot> was reached, the user's content follows the component's layers. It is read
    // after the centring, which therefore does not move it.
    if (!filling.placed)
        readChildren(use.node(), site);
}

Variables SymbolReader::bindParameters(const Declaration& component, Element& use) const
{
    auto parameters = _source.constants();
    for (const auto parameter : component.node.attributes()) {
        const char* name = parameter.name();
        if (TIMELINE_ATTRIBUTES.contains(name))
            continue;
        // Parameters are bound in the order they are declared, so a default can build on those
        // before it, including values that the use has given.
        const auto usual = parameters.substitute(parameter.value());
        const bool given = use.node().attribute(name);
        const auto value = given ? use.text(name) : usual;
        use.withdraw(name);
        // The default decides the kind of the parameter. Where it is arithmetic, a given value is
        // worked out in the user's scope; otherwise the value stays text, even if it looks like a
        // sum.
        if (parameters.tryEvaluate(usual))
            assign(parameters, name, value, given ? use.variables() : parameters);
        else
            parameters.set(name, value);
    }
    return parameters;
}

std::vector<Variables> SymbolReader::tableRows(Element& repeat, const Variables& variables) const
{
    const auto& table = require(Kind::Table, repeat.text("table"), repeat.node());
    const auto columns = splitWords(table.node.attribute("columns").value());
    std::vector<Variables> rows;
    for (const auto& line : split(table.node.text().get(), "\n")) {
        auto cells = splitWords(line);
        if (cells.empty())
            continue;
        // Rows may be short but not long. With the columns "name price", the row "sun" leaves
        // price empty, while a row of three cells throws. Blank lines make no row.
        if (cells.size() > columns.size())
            throw BadValue(fmt::format("the row \"{}\" of {} has too many cells", cells[0], table.name));
        cells.resize(columns.size());
        auto& row = rows.emplace_back(variables);
        for (std::size_t column = 0; column < columns.size(); ++column)
            row.set(columns[column], cells[column]);
    }
    return rows;
}

const SymbolSource::Declaration& SymbolReader::require(Kind kind, const std::string& name, pugi::xml_node user) const
{
    if (const auto* declaration = _source.find(kind, name, user))
        return *declaration;
    throw BadValue(fmt::format("there is no {} \"{}\"", SymbolSource::nameOf(kind), name));
}

}
