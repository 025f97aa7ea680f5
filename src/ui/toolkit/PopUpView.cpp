#include "ui/toolkit/PopUpView.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/native/SoftKeyboard.h"
#include "ui/toolkit/PopUpSheet.h"

namespace ombrix {

namespace {

constexpr int SLIDE_FRAMES = 5;
constexpr double VEIL_STEP = 0.15;
constexpr int UP = -1;
constexpr int DOWN = 1;

/// In pixels: the room above and below a preview together, by how much a picture may be higher than wide and still
/// count as a landscape, and the way from its corner to the close mark.
constexpr double PREVIEW_MARGINS = 100;
constexpr double LANDSCAPE_TOLERANCE = 30;
constexpr double CLOSE_MARK_INSET = 30;

}

PopUpView::PopUpView(std::string type, std::string id, Ref<IPopUpData> data)
    : _type(std::move(type))
    , _presenter(_type, std::move(id))
    , _data(std::move(data))
    , _backUtil([this] { close(false, false); }, HardwareBackButtonUtil::POP_UP_PRIORITY)
{
    if (!_data && _type == PopUpViewPresenter::CHECKBOX_TYPE)
        _data = make<CheckBoxPopUpData>();
    else if (!_data && _type == PopUpViewPresenter::SHARE_TYPE)
        _data = make<SharedImageData>();

    once(Event::ADDED_TO_STAGE, this, &PopUpView::build);
    on(Event::REMOVED_FROM_STAGE, this, [this] { _backUtil.removeListener(); });
}

Future<Ref<IPopUpData>> PopUpView::play()
{
    _stepCount = 0;
    on(Event::FRAME, this, &PopUpView::slideIn);
    return _future;
}

void PopUpView::build()
{
    _veil = add<Shape>(Rect { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() });
    _veil->setAlpha(0);

    _sheet = addChild(PopUpSheet::create(_type, _presenter, _data));
    _sheet->setName("sheet");
    _sheet->setScale(UIUtils::widthScale());
    // It comes up from behind the banner, which would take the touches meant for its buttons.
    _sheet->setPosition(UIUtils::currentWidth() / 2, UIUtils::roomBottom());
    _sheet->answered.add(this, &PopUpView::close);
    _verticalStep = _sheet->height() / SLIDE_FRAMES;

    if (const auto picture = _data ? _data->bitmapData() : nullptr; picture && _presenter.getType() != "username")
        addPreview(picture);

    // The screen below scrolls by whatever touch reaches the stage.
    on(TouchEvent::DOWN, this, [](TouchEvent& touch) { touch.stopPropagation(); });
    on(TouchEvent::CLICK, this, &PopUpView::tapOutside);
    _backUtil.addListener();
}

void PopUpView::addPreview(const Ref<BitmapData>& picture)
{
    const Rect room { 0, 0, UIUtils::currentWidth(), UIUtils::roomBottom() - _sheet->height() };
    const double heightScale = (room.height - PREVIEW_MARGINS) / picture->height();
    const bool isLandscape = picture->width() + LANDSCAPE_TOLERANCE >= picture->height();

    _preview = add<Sprite>();
    _preview->setName("preview");
    // It comes in with the veil, not a frame ahead of its ground.
    _preview->setAlpha(0);
    const auto bitmap = _preview->add<Bitmap>(picture);
    bitmap->setScale(
        std::min({ heightScale, isLandscape ? UIUtils::widthScale() : heightScale, room.width / picture->width() }));
    bitmap->setPosition(room.center() - bitmap->bounds().center());

    const auto closeMark = _preview->add<MovieClip>("popups.CloseButton");
    closeMark->setScale(UIUtils::widthScale());
    closeMark->setPosition(bitmap->bounds().right() - CLOSE_MARK_INSET, bitmap->y() + CLOSE_MARK_INSET);
}

void PopUpView::tapOutside(TouchEvent& touch)
{
    touch.stopPropagation();
    if (!SoftKeyboard::instance().isUp())
        close(false, true);
}

void PopUpView::close(bool isConfirmed, bool byTap)
{
    if (!PopUpViewPresenter::canClosePopUp())
        return;

    _isCancelled = _isCancelled || !isConfirmed;
    if (byTap)
        SoundManager::instance().play(SoundBundler::SoundClick);
    if (_preview)
        _preview->setVisible(false);
    _sheet->willClose();
    _backUtil.removeListener();

    // The comment panel stands higher than the sheet came up.
    _verticalStep = std::max(_verticalStep, (UIUtils::currentHeight() - _sheet->y()) / SLIDE_FRAMES);
    _stepCount = 0;
    off(Event::FRAME, this, &PopUpView::slideIn);
    on(Event::FRAME, this, &PopUpView::slideOut);
}

void PopUpView::slideIn()
{
    step(UP);
    if (_stepCount == SLIDE_FRAMES)
        off(Event::FRAME, this);
}

void PopUpView::slideOut()
{
    if (_stepCount < SLIDE_FRAMES) {
        step(DOWN);
        return;
    }

    off(Event::FRAME, this);
    if (_isCancelled)
        _future.fail();
    else
        _future.complete(_data);
}

void PopUpView::step(int direction)
{
    _sheet->moveBy(0, direction * _verticalStep);
    _veil->setAlpha(_veil->alpha() - direction * VEIL_STEP);
    if (_preview && direction == UP)
        _preview->setAlpha(static_cast<double>(_stepCount + 1) / SLIDE_FRAMES);
    ++_stepCount;
}

}
