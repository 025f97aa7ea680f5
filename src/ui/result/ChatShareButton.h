#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class ResultPresenter;

/// One pill around its origin: the left half opens the chat with the opponent, and the right half shares the score.
class ChatShareButton final : public MovieClip {
public:
    explicit ChatShareButton(Ref<ResultPresenter> presenter);

private:
    void init() override;
    void press(const TouchEvent& touch);
    void release();
    void choose(const TouchEvent& touch);

    Ref<ResultPresenter> _presenter;
};

}
