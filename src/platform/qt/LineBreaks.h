#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace ombrix {

/// Where East Asian text may wrap. Qt allows a break between any two ideographs or kana; this keeps Japanese words and
/// phrases whole and holds small kana, the long-vowel mark and punctuation to their neighbours, by the rules of the
/// language. Breaks beside letters of other scripts stay as Qt has them.
class LineBreaks {
public:
    /// The text as it stands, for a text that does not wrap.
    explicit LineBreaks(QString text)
        : _joined(std::move(text))
    {
    }

    /// From the most that holds together to the least. Japanese alone has words and phrases; elsewhere all three are
    /// the same as characters.
    enum class Keep {
        /// The phrases, where a line also never begins with hiragana that follow a Japanese letter, which splits a word
        /// ("くだ|さい") or tears a particle from its noun, nor with the word after an honorific お or ご.
        Words,
        /// The phrases as the dictionary finds them.
        Phrases,
        /// Only what punctuation and small kana forbid.
        Characters,
    };

    /// The text with a word joiner wherever a wrap must not fall between two East Asian characters.
    LineBreaks(const QString& text, std::string_view language, Keep keep);

    const QString& joined() const { return _joined; }

    /// Between positions in the text and in the joined text, in UTF-16 units. A joiner maps to the character after it.
    int toJoined(int index) const;
    int toText(int index) const;
    bool isJoiner(int joinedIndex) const
    {
        return joinedIndex >= 0 && !_joiners.empty() && toJoined(toText(joinedIndex)) != joinedIndex;
    }

    /// What the joiners hold together: Characters for a text that is not Japanese.
    Keep keeps() const { return _keeps; }

private:
    QString _joined;
    /// For each joiner, the position in the text of the character that it precedes; empty for most texts.
    std::vector<int> _joiners;
    Keep _keeps = Keep::Characters;
};

}
