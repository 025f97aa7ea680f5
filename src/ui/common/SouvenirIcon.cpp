#include "ui/common/SouvenirIcon.h"

namespace ombrix {

namespace {

constexpr int OBTAINED_FRAME = 2;

}

Ref<MovieClip> createSouvenirIcon(std::string_view souvenirId, bool isObtained, const Rect& box)
{
    auto icon = make<MovieClip>("souvenirs.SouvenirIcon");
    // Checked first, since the id doubles as the frame label to go to.
    if (!icon->frameOf(souvenirId))
        return nullptr;

    icon->gotoAndStop(souvenirId);
    if (isObtained)
        as<MovieClip>(icon->childAt(0))->gotoAndStop(OBTAINED_FRAME);
    // The smaller ratio fits both sides: a 50 by 20 picture in a 100 by 80 box is scaled by 2, to
    // 100 by 40, and then sits 20 below the box's top.
    icon->setScale(std::min(box.width / icon->width(), box.height / icon->height()));
    icon->setPosition(box.x + (box.width - icon->width()) / 2, box.y + (box.height - icon->height()) / 2);
    return icon;
}

}
