#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace ombrix {

/// Where East Asian text may wrap. Qt allows a break between any two ideographs or kana; this keeps Japanese phrases
/// whole and holds small kana, the long-vowel mark and punctuation to their neighbours, by the rules of the language.
/// Breaks beside letters of other scripts stay as Qt has them.
class LineBreaks {
public:
    /// The text as it stands, for a text that does not wrap.
    explicit LineBreaks(QString text)
        : _joined(std::move(text))
    {
    }

    /// Phrases hold together in Japanese alone; elsewhere both are the same.
    enum class Keep { Phrases, Characters };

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

    /// Whether the joiners hold whole phrases together rather than only what punctuation and small kana forbid.
    bool keepsPhrases() const { return _keepsPhrases; }

private:
    QString _joined;
    /// For each joiner, the position in the text of the character that it precedes; empty for most texts.
    std::vector<int> _joiners;
    bool _keepsPhrases = false;
};

}
