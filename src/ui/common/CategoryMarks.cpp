/*
 * Turns a category's state into marks on the screen: its stars, filled in small steps, and at most
 * one tag, chosen from a table.
 */
#include "ui/common/CategoryMarks.h"

#include "logic/model/LevelThresholds.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "ui/common/CategoryViewModel.h"

#include <algorithm>

namespace ombrix {

namespace {

constexpr int STAR_STEPS = 20;

struct Tag {
    bool (CategoryViewModel::*applies)() const;
    std::string_view textId;
    /// In place of the field's own.
    std::optional<Color> color;
};

// The order is the priority: a category that is both new and newly unlocked shows only the first
// text.
const Tag TAGS[] = {
    { &CategoryViewModel::isNew, "NEW_LABEL", 0xEC4344 },
    { &CategoryViewModel::isNewlyUnlocked, "NOW_AVAILABLE_LABEL", {} },
    { &CategoryViewModel::isNewlyPurchased, "UNLOCKED_LABEL", 0x29CA2C },
};

}

void showCategoryStars(const MovieClip& stars, const CategoryViewModel& category)
{
    // One star and a progress of 0.5 make 30 steps: the first star gets 20 and stops at frame 21,
    // the second gets 10 and stops at frame 11. The cast rounds down, so a progress of 0.99 gives
    // 19 steps and not yet a full star.
    const int filledSteps = category.starLvl() * STAR_STEPS + static_cast<int>(category.starProgress() * STAR_STEPS);
    for (int i = 0; i < LevelThresholds::MAX_STARS; ++i) {
        const int steps = std::clamp(filledSteps - i * STAR_STEPS, 0, STAR_STEPS);
        stars.clip("star" + std::to_string(i + 1))->gotoAndStop(steps + 1);
    }
}

bool showCategoryTag(const Ref<TextField>& field, const CategoryViewModel& category)
{
    const auto* tag = std::ranges::find_if(TAGS, [&](const Tag& each) { return (category.*each.applies)(); });
    if (tag == std::end(TAGS)) {
        field->setVisible(false);
        return false;
    }
    if (tag->color)
        field->setTextColor(*tag->color);
    TranslationManager::setText(field, tag->textId);
    return true;
}

}
