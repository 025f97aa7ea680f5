#pragma once

#include "base/Owner.h"

namespace ombrix {

class CategoryViewModel;
class MovieClip;
class TextField;

/// Fills a misc.CategoryStars with what the player has earned in the category.
void showCategoryStars(const MovieClip& stars, const CategoryViewModel& category);

/// Writes "New!", "Now Available!" or "Unlocked!", or else hides the field. Returns whether there is a tag.
bool showCategoryTag(const Ref<TextField>& field, const CategoryViewModel& category);

}
