#pragma once

#include "base/Future.h"
#include "logic/presentation/PopUpData.h"
#include "logic/presentation/PopUpViewPresenter.h"
#include "platform/display/Sprite.h"
#include "ui/toolkit/HardwareBackButtonUtil.h"

namespace ombrix {

class PopUpSheet;

/// A modal sheet that slides up over a black veil: a message, a question or a choice of share targets. It is built when
/// it reaches the stage, serves once, and does not close while the device is offline.
class PopUpView : public Sprite {
public:
    /// `type` is one of PopUpViewPresenter's. The check-box and share types make their own data if they are given none.
    PopUpView(std::string type, std::string id, Ref<IPopUpData> data = nullptr);

    /// Slides in. Once the sheet has slid out again, the future succeeds with the data (null if there is none) when the
    /// player confirmed, and fails with nothing when they cancelled, as the only button of an error does.
    Future<Ref<IPopUpData>> play();

private:
    void build();
    void addPreview(const Ref<BitmapData>& picture);
    void tapOutside(TouchEvent& touch);
    void close(bool isConfirmed, bool byTap);
    void slideIn();
    void slideOut();
    void step(int direction);

    std::string _type;
    PopUpViewPresenter _presenter;
    Ref<IPopUpData> _data;
    TriggerFuture<Ref<IPopUpData>> _future;
    HardwareBackButtonUtil _backUtil;
    Ref<Shape> _veil;
    Ref<PopUpSheet> _sheet;
    Ref<Sprite> _preview;
    double _verticalStep = 0;
    int _stepCount = 0;
    bool _isCancelled = false;
};

}
