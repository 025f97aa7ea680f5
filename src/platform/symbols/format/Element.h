#pragma once

#include "platform/symbols/format/Palette.h"
#include "platform/symbols/format/Variables.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace ombrix {

/// Splits at white space. 'Single quotes' keep several words together.
std::vector<std::string> splitWords(std::string_view text);

/// Reads the attributes of one element of a symbol file, with parameters filled in. An empty attribute counts
/// as absent, so that a component can pass on a parameter that it was not given. Throws BadValue.
class Element {
public:
    /// The frames of all keys read go to `keyFrames`.
    Element(pugi::xml_node node, const Variables& variables, const Palette& palette, std::set<int>& keyFrames);

    pugi::xml_node node() const { return _node; }
    std::string_view tag() const { return _node.name(); }
    const Variables& variables() const { return _variables; }

    /// A clip is placed by the frames around it, and then describes its own.
    void countFramesIn(std::set<int>& keyFrames) { _keyFrames = &keyFrames; }

    /// Attributes that the element lacks, its name aside, are then taken from `defaults`.
    void inherit(pugi::xml_node defaults) { _defaults = defaults; }

    /// Keeps an attribute from being read again, once a component has taken it as a parameter.
    void withdraw(const char* attribute) { _withdrawn.emplace_back(attribute); }

    bool has(const char* attribute) { return !text(attribute).empty(); }
    std::string text(const char* attribute);
    std::string requiredText(const char* attribute);
    std::string content() const { return _variables.substitute(_node.text().get()); }
    bool condition(const char* attribute, bool fallback);

    double number(const char* attribute) { return evaluate(requiredText(attribute)); }
    double number(const char* attribute, double fallback) { return has(attribute) ? number(attribute) : fallback; }
    double evaluate(std::string_view expression) const { return _variables.evaluate(expression); }

    /// The frame that an expression names, which becomes a key frame.
    int frame(std::string_view expression);

    /// A constant, or keys such as "1:0 8:1.15 12:1:inout".
    Track<double> numberTrack(const char* attribute, double factor = 1);
    Track<double> numberTrackOr(const char* attribute, Track<double> fallback);
    std::optional<Track<Rgba>> colorTrack(const char* attribute);

    /// Throws for an attribute that nothing has asked for: most likely a slip of the pen.
    void rejectUnread() const;

private:
    template<class Value, class Parser>
    Track<Value> parseTrack(const std::string& keysText, Parser parseValue);
    bool isWithdrawn(std::string_view attribute) const
    {
        return std::ranges::find(_withdrawn, attribute) != _withdrawn.end();
    }

    pugi::xml_node _node;
    pugi::xml_node _defaults;
    const Variables& _variables;
    const Palette& _palette;
    std::set<int>* _keyFrames;
    /// Of the node's attributes, in their order, those that have been asked for.
    std::vector<bool> _read;
    std::vector<std::string_view> _withdrawn;
};

}
