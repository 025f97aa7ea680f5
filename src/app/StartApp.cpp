/*
 * Gives the stage of the current Scope a sky-blue background.
 */
#include "app/StartApp.h"

#include "platform/display/Stage.h"

namespace ombrix {

namespace {

constexpr Color SKY = 0x23CFF8;

}

void startApp()
{
    Stage::instance().setColor(SKY);
}

}
