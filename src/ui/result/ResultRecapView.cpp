/*
 * Lays out the footer and slides its parts by fixed distances. The moves are relative, so a slide
 * relies on an earlier step having shifted the same parts the other way: moveUpClouds() and
 * makeInfoAppear() undo the drops of convertToLowClouds(), and convertToResult() undoes animate().
 * The signals at the end of the slides let the owner start the next step. A step repeated or left
 * out would leave parts away from their places.
 */
#include "ui/result/ResultRecapView.h"

#include "logic/presentation/FontManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/PreparedPictures.h"
#include "ui/result/QuizTopic.h"
#include "ui/result/ResultLayout.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr Point FLAG_POSITION { 79, 79 };
constexpr Point ICON_POSITION { 401.95, 155 };
constexpr double ICON_SCALE = 0.78;

// How far down things are when they are out of the way.
constexpr double INFORMATION_DROP = 580;
constexpr double CLOUD_DROP = 300;
constexpr double EXIT_DROP = 480;

// These stay for good.
constexpr double LOW_HEIGHT_CLOUD_SHIFT = 50;
// Part of the drop but not of the slide back: on a low screen the flag goes down 580 + 35 = 615,
// comes up 580 and rests 35 lower.
constexpr double LOW_HEIGHT_TOPIC_SHIFT = 35;

constexpr bool BUMP = true;

constexpr auto SYMBOL = "result.ResultRecapBottomView";

constexpr std::array<std::string_view, 3> CLOUDS = { "upperCloud", "middleCloud", "lowerCloud" };

}

void ResultRecapView::prepareClouds(const Owner& asker, double scale)
{
    // Each is pictured whole, wherever it lies.
    PreparedPictures::instance().prepare(asker, SYMBOL, scale, CLOUDS);
}

ResultRecapView::ResultRecapView(Ref<const QuizViewDataModel> quiz)
    : MovieClip(SYMBOL)
    , _quiz(std::move(quiz))
{
}

void ResultRecapView::init()
{
    // The clouds cover the screen's width and only ever move.
    for (const auto cloud : CLOUDS)
        child(cloud)->setCacheAsBitmap(true);
    const QuizTopic topic(*_quiz);
    child("destinationIcon")->addChild(UIUtils::createDestinationFlag(topic.flag))->setPosition(FLAG_POSITION);

    const auto icon = addChild(UIUtils::createCategoryIcon(topic.icon));
    // lower() and the slides find the icon by this name, just as they find the symbol's own
    // children.
    icon->setName("iconClip");
    icon->setPosition(ICON_POSITION);
    icon->setScale(ICON_SCALE);

    textField("country")->setAutoSize(AutoSize::Center);
    FontManager::setFormatedText(textField("country"), topic.caption(" - "));
    UIButtonUtils::registerButton(detailButton());
    UIButtonUtils::registerButton(continueButton());
}

void ResultRecapView::lower(std::initializer_list<std::string_view> items, double distance)
{
    // Asked for as a DisplayObject, since the names cover the `country` text field as well as
    // clips.
    for (const auto item : items)
        child<DisplayObject>(item)->moveBy(0, distance);
}

void ResultRecapView::convertToHighCloudOnly()
{
    lower({ "destinationIcon", "categoryIcon", "iconClip", "country", "detailButton", "continueButton" },
        INFORMATION_DROP);
    if (ResultLayout::isLowHeight()) {
        lower({ "upperCloud", "middleCloud", "lowerCloud" }, LOW_HEIGHT_CLOUD_SHIFT);
        lower({ "destinationIcon", "categoryIcon", "iconClip", "country" }, LOW_HEIGHT_TOPIC_SHIFT);
    }
}

void ResultRecapView::convertToLowClouds()
{
    // Drops the information and, on a low screen, shifts the clouds too. These then lie 50 + 300 =
    // 350 down, and moveUpClouds() leaves them at 50.
    convertToHighCloudOnly();
    lower({ "upperCloud", "middleCloud", "lowerCloud" }, CLOUD_DROP);
}

void ResultRecapView::moveUpClouds()
{
    // Fits only the layout of convertToLowClouds(); after convertToHighCloudOnly() alone the
    // clouds would end 300 above their places.
    _arrival.startAnimation(-CLOUD_DROP,
        {
            { child("upperCloud"), 3, 0, BUMP },
            { child("middleCloud"), 3, 1, BUMP },
            { child("lowerCloud"), 3, 2, BUMP },
        },
        [this] { cloudsRaised.dispatch(); });
}

void ResultRecapView::makeInfoAppear()
{
    _arrival.startAnimation(-INFORMATION_DROP,
        {
            { child("destinationIcon"), 8, 0, BUMP },
            { child("categoryIcon"), 8, 2, BUMP },
            { child("iconClip"), 8, 4, BUMP },
            { textField("country"), 8, 4, BUMP },
            { detailButton(), 8, 6, BUMP },
            { continueButton(), 8, 6, BUMP },
        },
        [this] { infoAppeared.dispatch(); });
}

void ResultRecapView::animate()
{
    // Set before the slide, while the buttons are still in view, so that a second tap cannot start
    // another way out.
    setTouchable(false);
    _departure.startAnimation(EXIT_DROP,
        {
            { child("upperCloud"), 20, 0 },
            { child("middleCloud"), 20, 2 },
            { detailButton(), 14, 2 },
            { continueButton(), 14, 4 },
            { child("lowerCloud"), 20, 4 },
            { textField("country"), 14, 6 },
            { child("categoryIcon"), 14, 8 },
            { child("destinationIcon"), 14, 10 },
            { child("iconClip"), 14, 8 },
        },
        [this] { slidOut.dispatch(); });
}

void ResultRecapView::convertToResult()
{
    // The flag and the icon lead here, though they were among the last to leave. The middle cloud
    // ends the slide, with a delay of 10 and 6 frames of movement, and only then do taps count
    // again.
    _departure.startAnimation(-EXIT_DROP,
        {
            { child("upperCloud"), 6, 8 },
            { child("middleCloud"), 6, 10 },
            { detailButton(), 6, 8 },
            { continueButton(), 8, 4 },
            { child("lowerCloud"), 8, 4 },
            { textField("country"), 8, 2, BUMP },
            { child("categoryIcon"), 8, 2, BUMP },
            { child("destinationIcon"), 8, 0, BUMP },
            { child("iconClip"), 8, 0, BUMP },
        },
        [this] { setTouchable(true); });
}

}
