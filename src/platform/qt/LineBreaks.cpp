#include "platform/qt/LineBreaks.h"

#include <QTextBoundaryFinder>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>

namespace ombrix {

namespace {

constexpr QChar WORD_JOINER(0x2060);

bool isEastAsian(char32_t character)
{
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

bool hasEastAsian(const QString& text)
{
    // Nothing below the Hangul jamo is wide: most texts are done with at the first look.
    constexpr char16_t FIRST_WIDE = 0x1100;
    return std::ranges::any_of(text, [](QChar unit) { return unit.unicode() >= FIRST_WIDE; })
        && std::ranges::any_of(text.toUcs4(), [](char32_t character) { return isEastAsian(character); });
}

UScriptCode scriptOf(char32_t character)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status);
}

/// Kana, kanji and the marks that lengthen or repeat them: what a Japanese word is written in.
bool isJapaneseLetter(char32_t character)
{
    constexpr char32_t LONG_VOWEL_MARK = 0x30FC;
    const auto script = scriptOf(character);
    return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || script == USCRIPT_HAN
        || character == LONG_VOWEL_MARK;
}

/// Hiragana after a letter end its word or bind a particle to it: "ください", "写真を", "プレイしよう". The dictionary
/// misses such words now and then. An honorific お or ご belongs to the kanji after it: "お試し", "ご利用".
bool holdsWord(char32_t before, char32_t after)
{
    if (scriptOf(after) == USCRIPT_HIRAGANA)
        return isJapaneseLetter(before);
    return (before == U'お' || before == U'ご') && scriptOf(after) == USCRIPT_HAN;
}

char32_t codePointAt(const QString& text, int index)
{
    if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[index], text[index + 1]);
    return text[index].unicode();
}

char32_t codePointBefore(const QString& text, int index)
{
    if (text[index - 1].isLowSurrogate() && index > 1 && text[index - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[index - 2], text[index - 1]);
    return text[index - 1].unicode();
}

/// Japanese phrases, or the strict rules of every language, which break between ideographs and kana but never before
/// small kana, the long-vowel mark or closing punctuation, nor after opening punctuation.
icu::BreakIterator& breakerFor(bool keepsPhrases)
{
    thread_local std::unique_ptr<icu::BreakIterator> breakers[2];
    auto& breaker = breakers[keepsPhrases];
    if (!breaker) {
        UErrorCode status = U_ZERO_ERROR;
        const auto locale = keepsPhrases ? icu::Locale("ja@lb=strict;lw=phrase") : icu::Locale::getRoot();
        breaker.reset(icu::BreakIterator::createLineInstance(locale, status));
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("No line breaker: ") + u_errorName(status));
    }
    return *breaker;
}

}

LineBreaks::LineBreaks(const QString& text, std::string_view language, Keep keep)
{
    if (!hasEastAsian(text)) {
        _joined = text;
        return;
    }

    _keeps = language == "ja" ? keep : Keep::Characters;
    auto& breaker = breakerFor(_keeps != Keep::Characters);
    const icu::UnicodeString unicode(
        false, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    breaker.setText(unicode);

    // Only between two characters that a caret can stand between: a joiner inside a cluster would tear it apart.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    _joined.reserve(text.size() * 2);
    int previous = 0;
    for (int index = characters.toNextBoundary(); index > 0 && index < text.size();
         index = characters.toNextBoundary()) {
        _joined.append(QStringView(text).sliced(previous, index - previous));
        const char32_t before = codePointBefore(text, index);
        const char32_t after = codePointAt(text, index);
        const bool holds = !breaker.isBoundary(index) || (_keeps == Keep::Words && holdsWord(before, after));
        if ((isEastAsian(before) || isEastAsian(after)) && holds && !QChar::isSpace(before) && !QChar::isSpace(after)) {
            _joined.append(WORD_JOINER);
            _joiners.push_back(index);
        }
        previous = index;
    }
    _joined.append(QStringView(text).sliced(previous));
}

int LineBreaks::toJoined(int index) const
{
    return index + static_cast<int>(std::ranges::upper_bound(_joiners, index) - _joiners.begin());
}

int LineBreaks::toText(int index) const
{
    // The joiner before the text's position p stands at p plus the joiners ahead of it.
    int count = 0;
    while (count < static_cast<int>(_joiners.size()) && _joiners[count] + count < index)
        ++count;
    return index - count;
}

}
