/*
 * Lays a veil, the detail card and the header over the grid, and routes taps by their stage
 * position. init() makes the card and header, and draw() puts them up once the overlay is on
 * stage. exit() is the common way out for a tap and the back key: it starts the closing
 * animations, and the end of the veil's animation then runs the dismiss callback and removes the
 * overlay. share() builds a separate picture and hands it to the share pop-up.
 */
#include "ui/souvenirs/SouvenirOverlay.h"

#include "logic/controller/ShareController.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"
#include "ui/common/PlayPageLink.h"
#include "ui/souvenirs/SouvenirItemView.h"
#include "ui/toolkit/DarkOverlayBackground.h"

namespace ombrix {

namespace {

constexpr int CLOSING_FRAME = 17;
constexpr Point HEADER_POSITION { 9, -16 };
/// The card shows a trophy just won with its glint, and the others as they stand.
constexpr int FIRST_WON_FRAME = 2;
constexpr int WON_FRAME = 3;
constexpr auto SHARE_REFERENCE = "souvenir";

/// The field under the trophy that comes next; none when every tier is won.
const char* nextPercentageField(const SouvenirViewModel& model)
{
    const int won = model.numberTrophiesObtained();
    if (won >= model.numberTrophies())
        return nullptr;
    // The lone trophy stands in silver's place, so its percentage goes under silver.
    if (model.numberTrophies() == 1)
        return "silverDetailPercentage";
    constexpr std::array FIELDS = { "bronzeDetailPercentage", "silverDetailPercentage", "goldDetailPercentage" };
    // The number won is also the index of the next tier: with 1 won, index 1 is silver. The first
    // check keeps it below the tier count.
    return FIELDS.at(static_cast<std::size_t>(won));
}

bool isObtained(const SouvenirViewModel& model)
{
    return model.numberTrophiesObtained() > 0;
}

}

SouvenirOverlay::SouvenirOverlay(Ref<SouvenirViewModel> model, std::function<void()> dismiss)
    : _model(std::move(model))
    , _dismiss(std::move(dismiss))
{
}

void SouvenirOverlay::init()
{
    _card = make<MovieClip>("souvenirs.SouvenirOverlayView");
    _header = make<MovieClip>("souvenirs.SouvenirOverlayHeader");
    on(Event::ADDED_TO_STAGE, this, &SouvenirOverlay::draw);
}

void SouvenirOverlay::draw()
{
    // Taken off at once, so that a second arrival on stage does not add the parts and listeners
    // again.
    off(Event::ADDED_TO_STAGE, this, &SouvenirOverlay::draw);

    _veil = add<DarkOverlayBackground>();
    _veil->playAnimation().onSuccess(this, [this] {
        if (_dismiss)
            _dismiss();
        removeFromParent();
    });

    addChild(_card);
    _card->setScale(UIUtils::currentScale());
    _card->setPosition(UIUtils::currentWidth() / 2, UIUtils::currentHeight() / 2);
    fillCard();

    addChild(_header);
    _header->setScale(UIUtils::widthScale());
    _header->setPosition(HEADER_POSITION);
    // The header takes no taps itself; onTap() finds the share button by position alone.
    _header->setTouchable(false);

    on(TouchEvent::CLICK, this, &SouvenirOverlay::onTap);
    _backUtil.addListener();
}

void SouvenirOverlay::fillCard()
{
    const auto content = _card->child<Sprite>("content");
    FontManager::setFormatedText(content->textField("souvenirDetailName"), _model->title());
    // With 2 of 3 tiers won the souvenir is not complete, and the card keeps the plain
    // description.
    const bool isComplete = _model->numberTrophiesObtained() >= _model->numberTrophies();
    FontManager::setFormatedText(
        content->textField("souvenirDescription"), isComplete ? _model->unlockedDescription() : _model->description());

    SouvenirDrawing::showTrophies(
        *content, *_model, _model->numberTrophiesObtained() == 1 ? FIRST_WON_FRAME : WON_FRAME);

    // All are hidden first because at most one is shown: with 1 of 3 won, only silver's.
    for (const auto* name : { "bronzeDetailPercentage", "silverDetailPercentage", "goldDetailPercentage" })
        content->textField(name)->setVisible(false);
    if (const auto* name = nextPercentageField(*_model)) {
        const auto field = content->textField(name);
        field->setVisible(true);
        field->setText(std::to_string(_model->percentageCompletion()) + "%");
    }

    SouvenirDrawing::addPicture(*content, *_model, isObtained(*_model));
}

void SouvenirOverlay::onTap(const TouchEvent& touch)
{
    const Point point = touch.stagePoint();
    if (_isClosing || _card->stageBounds().contains(point))
        return;

    SoundManager::instance().play(SoundBundler::SoundClick);
    if (point.x > SHARE_ZONE_LEFT && point.y < SHARE_ZONE_BOTTOM * UIUtils::widthScale())
        share();
    else
        exit();
}

void SouvenirOverlay::exit()
{
    // Only the first call goes on; a later one would restart the closing animation.
    if (std::exchange(_isClosing, true))
        return;
    _card->gotoAndPlay(CLOSING_FRAME);
    _header->gotoAndPlay(CLOSING_FRAME);
    _backUtil.removeListener();
    if (_veil)
        _veil->exitAnimation();
}

void SouvenirOverlay::share()
{
    const auto picture = make<MovieClip>("souvenirs.SouvenirShare");
    TranslationManager::setText(picture->textField("souvenirLocked"),
        isObtained(*_model) ? "SOUVENIR_SHARE_UNLOCKED_TITLE" : "SOUVENIR_SHARE_LOCKED_TITLE");
    FontManager::setFormatedText(picture->textField("souvenirName"), _model->title());
    SouvenirDrawing::addPicture(*picture, *_model, isObtained(*_model));

    // On the overlay only while it is turned into an image.
    addChild(picture);
    const auto image = UIUtils::toSharedBitmapData(*picture);
    picture->removeFromParent();

    const auto bodyId = isObtained(*_model) ? "SHARE_SOUVENIR_OBTAINED_LABEL" : "SHARE_SOUVENIR_NOT_YET_REACHED_LABEL";
    const auto body = withPlayPageLink(TranslationManager::getText(bodyId));
    ShareController::instance().showShareScorePopUp(
        image, "", "", [body](SharedImageData& data) { data.body = body; }, SHARE_REFERENCE);
}

// The base init() must come first, because it makes the header whose button is hidden here. A tap
// in the share zone still goes to share(), which does nothing for an opponent, so it does not
// close the overlay.
void OpponentSouvenirOverlay::init()
{
    SouvenirOverlay::init();
    header().child("shareButton")->setVisible(false);
}

}
