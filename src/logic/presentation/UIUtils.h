#pragma once

#include "base/Scope.h"
#include "platform/display/TextFormat.h"

#include <limits>

namespace ombrix {

class BitmapData;
class DisplayObject;
class MovieClip;
class TextField;

/// The design space of 640 by 960 units in which every view is laid out, and small things that many views share.
class UIUtils : public Singleton<UIUtils> {
public:
    static constexpr double DEFAULT_WIDTH = 640;
    static constexpr double DEFAULT_HEIGHT = 960;
    static constexpr Color DEFAULT_STAGE_COLOR = 0x23CFF8;

    // The colours of a score balance.
    static constexpr Color DEFAULT_COLOR = 0x93A1A2;
    static constexpr Color LOSING_COLOR = 0xFD4040;
    static constexpr Color WINNING_COLOR = 0x17CC17;
    static constexpr Color TIE_COLOR = 0x020303;

    /// The screen's size in pixels; not a number until the start-up has set it.
    static double currentWidth() { return instance()._width; }
    static double currentHeight() { return instance()._height; }
    static void setCurrentWidth(double pixels) { instance()._width = pixels; }
    static void setCurrentHeight(double pixels) { instance()._height = pixels; }

    /// The scale at which the design space fills the screen's width. Screens, lists and pop-ups use it.
    static double widthScale() { return currentWidth() / DEFAULT_WIDTH; }
    /// The scale at which all of the design space is on screen.
    static double currentScale();
    /// In pixels: the foot of the room that the app has, above the advertising banner while it is on the screen, which
    /// takes the touches over it.
    static double roomBottom();

    /// The device's time since the epoch, in milliseconds and in whole seconds.
    static double currentTimestamp();
    static std::int64_t getTodayTimestamp();

    /// Asks the social network for a larger profile picture. Any other address stays as it is.
    static std::string convertToHighResPicture(const std::string& address);
    /// At most 15 characters, of which a cut name ends in three dots.
    static std::string cutNameIfNecessary(const std::string& name);

    /// A transparent picture of the object, of the size that it has in its parent.
    static Ref<BitmapData> toSharedBitmapData(const DisplayObject& object);

    /// Writes "3 < 12", with the sign in the colour of the player's standing.
    static void displayScoreBalance(const Ref<TextField>& field, int opponentScore, int playerScore);

    /// An unknown name gives a neutral drawing.
    static Ref<MovieClip> createDestinationFlag(const std::string& destinationName);
    static Ref<MovieClip> createCategoryIcon(const std::string& iconName);

    /// Sets each item's x, so that equal gaps stand before, between and after them.
    static void equallyPlaceElement(const std::vector<Ref<DisplayObject>>& items, double containerWidth,
        bool areItemsCentered = true, bool isContainerCentered = true);

    /// Makes a long text smaller, and moves its field down, until it fits. Gives the format that it ends with.
    static TextFormat completlyShrinkTextUntilItFits(const Ref<TextField>& field);

private:
    double _width = std::numeric_limits<double>::quiet_NaN();
    double _height = std::numeric_limits<double>::quiet_NaN();
};

}
