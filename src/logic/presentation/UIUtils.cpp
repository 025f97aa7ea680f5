/*
 * Puts numbers, names and pictures into the form that views show. The scale and room helpers work
 * from the screen size held in the singleton, and an unset size comes out of them as not a number.
 * The score and shrinking helpers change the given field in place, so a caller sets the field up
 * first. Flags and icons share one path, which picks a frame of a symbol by its label.
 */
#include "logic/presentation/UIUtils.h"

#include "base/Text.h"
#include "logic/presentation/DisplayDevice.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/symbols/MovieClip.h"

#include <fmt/format.h>

#include <cmath>

namespace ombrix {

namespace {

constexpr std::size_t LONGEST_NAME = 15;
constexpr std::string_view ELLIPSIS = "...";

constexpr int LONGEST_UNSHRUNK_TEXT = 15;
constexpr int LONGEST_UNSHRUNK_JAPANESE_TEXT = 10;
constexpr double SHRINK_STEP = 2;

struct BalanceSign {
    std::string_view text;
    Color color;
};

BalanceSign balanceSign(int opponentScore, int playerScore)
{
    if (opponentScore > playerScore)
        return { " > ", UIUtils::LOSING_COLOR };
    if (opponentScore < playerScore)
        return { " < ", UIUtils::WINNING_COLOR };
    return { " : ", UIUtils::TIE_COLOR };
}

// Frame 1 stands in for a label that the symbol lacks, so the caller gets a clip either way and
// the miss shows only in the debug output.
Ref<MovieClip> createAtLabel(std::string_view symbol, const std::string& label, std::string_view what)
{
    auto clip = make<MovieClip>(symbol);
    const auto frame = clip->frameOf(label);
    if (!frame)
        DebugOutput::write(fmt::format("{} {}", what, label.empty() ? "no name" : label));
    clip->gotoAndStop(frame.value_or(1));
    return clip;
}

}

double UIUtils::currentScale()
{
    // std::min gives back its first argument when a comparison involves NaN. An unset width would
    // come through by itself, but an unset height would be hidden behind the width scale.
    if (std::isnan(currentHeight()))
        return currentHeight();
    // On a screen of 1280 by 1600 the width allows 2 and the height about 1.67, so the result is
    // 1.67.
    return std::min(widthScale(), currentHeight() / DEFAULT_HEIGHT);
}

double UIUtils::roomBottom()
{
    return currentHeight() - DisplayDevice::instance().bannerHeight();
}

double UIUtils::currentTimestamp()
{
    return Clock::instance().now();
}

std::int64_t UIUtils::getTodayTimestamp()
{
    return static_cast<std::int64_t>(Clock::instance().nowInSeconds());
}

std::string UIUtils::convertToHighResPicture(const std::string& address)
{
    return address.starts_with(Settings::instance().text("socialGraph")) ? address + "&height=160&width=160" : address;
}

std::string UIUtils::cutNameIfNecessary(const std::string& name)
{
    if (utf16Length(name) <= LONGEST_NAME)
        return name;
    // The dots count towards the limit: a name of 20 UTF-16 units keeps its first 12 and comes out
    // 15 long.
    return utf16Substring(name, 0, LONGEST_NAME - ELLIPSIS.size()).append(ELLIPSIS);
}

Ref<BitmapData> UIUtils::toSharedBitmapData(const DisplayObject& object)
{
    auto picture = make<BitmapData>(static_cast<int>(object.width()), static_cast<int>(object.height()));
    picture->draw(object, Matrix::scaling(object.scaleX(), object.scaleY()));
    return picture;
}

void UIUtils::displayScoreBalance(const Ref<TextField>& field, int opponentScore, int playerScore)
{
    const auto sign = balanceSign(opponentScore, playerScore);
    const auto text = fmt::format("{}{}{}", opponentScore, sign.text, playerScore);
    // The whole field goes back to the base colour first, since a sign coloured by an earlier call
    // may have stood at other positions.
    field->setTextColor(DEFAULT_COLOR);
    if (field->text() != text)
        field->setText(text);

    // In "3 < 12" the sign with its spaces starts at 1 and the end passed is 4, one past its last
    // character.
    const auto signStart = static_cast<int>(text.find(sign.text));
    field->setFormat({ .color = sign.color }, signStart, signStart + static_cast<int>(sign.text.size()));
}

Ref<MovieClip> UIUtils::createDestinationFlag(const std::string& destinationName)
{
    return createAtLabel("misc.RoundedFlag", destinationName, "error with destination flag");
}

Ref<MovieClip> UIUtils::createCategoryIcon(const std::string& iconName)
{
    return createAtLabel("misc.RoundedIcons", iconName, "error with category icon");
}

void UIUtils::equallyPlaceElement(const std::vector<Ref<DisplayObject>>& items, double containerWidth,
    bool areItemsCentered, bool isContainerCentered)
{
    if (items.empty())
        return;

    double freeWidth = containerWidth;
    for (const auto& item : items)
        freeWidth -= item->width();
    // Three items of 100 in a width of 640 leave 340, which makes four gaps of 85. With both flags
    // set the items then stand at -185, 0 and 185. Items wider than the container give a negative
    // gap and overlap.
    const double gap = freeWidth / static_cast<double>(items.size() + 1);

    double x
        = gap + (areItemsCentered ? items.front()->width() / 2 : 0) - (isContainerCentered ? containerWidth / 2 : 0);
    for (const auto& item : items) {
        item->setX(x);
        x += item->width() + gap;
    }
}

TextFormat UIUtils::completlyShrinkTextUntilItFits(const Ref<TextField>& field)
{
    auto format = field->defaultFormat();
    const bool isJapanese = TranslationManager::getCurrentLocale() == "ja";
    // A short text keeps its default format even if it overflows the field.
    if (field->length() <= (isJapanese ? LONGEST_UNSHRUNK_JAPANESE_TEXT : LONGEST_UNSHRUNK_TEXT))
        return format;

    // The lower bound on the size ends the loop for a text that never fits, and keeps the size
    // above zero.
    while (
        format.size > SHRINK_STEP && (field->textWidth() > field->width() || field->textHeight() > field->height())) {
        format.size -= SHRINK_STEP;
        // The new size must reach the field before the next pass, which measures the field again.
        // Going from 24 to 20 takes two passes and moves the field down by 4.
        field->setFormat(FormatChange::to(format));
        field->moveBy(0, SHRINK_STEP);
    }
    return format;
}

}
