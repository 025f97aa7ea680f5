/*
 * Fills a grid cell from its view model, and holds the drawing of trophies and picture that the
 * detail view reuses. The constructor only stores the model; init() sets the title, trophies,
 * picture and badge, then hands presses to showPressed(). The drawing functions find their parts
 * by child name, so a holder must have children under those names.
 */
#include "ui/souvenirs/SouvenirItemView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "ui/common/SouvenirIcon.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double PRESSED_ALPHA = 0.8;
constexpr int WON_FRAME = 3;
constexpr std::array TROPHIES = { "bronze", "silver", "gold" };

}

namespace SouvenirDrawing {

void showTrophies(const Sprite& holder, const SouvenirViewModel& model, int wonFrame)
{
    // All three start on frame 1, so the steps below only touch the won ones.
    for (const auto* name : TROPHIES)
        holder.child<MovieClip>(name)->gotoAndStop(1);
    // The gold trophy stands for the only tier and takes silver's x.
    if (model.numberTrophies() == 1) {
        holder.child("bronze")->setVisible(false);
        holder.child("silver")->setVisible(false);
        holder.child("gold")->setX(holder.child("silver")->x());
        if (model.numberTrophiesObtained() > 0)
            holder.child<MovieClip>("gold")->gotoAndStop(wonFrame);
        return;
    }
    // With two won, bronze and silver go to the won frame and gold stays on 1; the cap keeps a
    // larger count inside TROPHIES.
    for (int tier = 0; tier < std::min<int>(model.numberTrophiesObtained(), std::ssize(TROPHIES)); ++tier)
        holder.child<MovieClip>(TROPHIES[static_cast<std::size_t>(tier)])->gotoAndStop(wonFrame);
}

void addPicture(Sprite& holder, const SouvenirViewModel& model, bool isObtained)
{
    const auto box = holder.child("icon");
    const auto picture = createSouvenirIcon(model.baseId(), isObtained, box->bounds());
    if (!picture)
        return;
    box->setVisible(false);
    // One place above the box, so the picture keeps the box's depth among its siblings.
    box->parent()->addChildAt(picture, box->parent()->childIndex(*box) + 1);
}

}

SouvenirItemView::SouvenirItemView(Ref<SouvenirViewModel> model)
    : MovieClip("souvenirs.SouvenirItem")
    , _model(std::move(model))
{
}

void SouvenirItemView::init()
{
    MovieClip::init();
    FontManager::setFormatedText(textField("souvenirName"), _model->title());
    SouvenirDrawing::showTrophies(*this, *_model, WON_FRAME);
    SouvenirDrawing::addPicture(*this, *_model, _model->numberTrophiesObtained() > 0);
    if (_model->isNew()) {
        const auto badge = add<MovieClip>("souvenirs.NewBadge");
        badge->setName("newBadge");
        badge->setX(NEW_BADGE_X);
    }

    UIButtonUtils::registerSpriteWithCallbacks(
        retain(this), this, [this] { showPressed(true); }, [this] { showPressed(false); });
    setCacheAsBitmap(true);
}

void SouvenirItemView::showPressed(bool isPressed)
{
    setAlpha(isPressed ? PRESSED_ALPHA : 1);
}

}
