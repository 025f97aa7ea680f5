#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class Bitmap;
class ResultDataViewModel;

/// One question of a finished quiz: how both players answered, the photo, and what it shows. The card is as high as
/// its photo and texts need, and can be given another question at any time.
class AnswerCardView final : public MovieClip {
public:
    AnswerCardView();

    /// The same model again changes nothing. Null leaves what is drawn.
    void setModel(Ref<const ResultDataViewModel> model);

    Ref<Sprite> shareButton() const { return child("info.shareButton"); }

private:
    void init() override;

    void draw();
    void addPictures();
    void drawQuestion();
    void drawAnswers();
    void drawPhoto();
    void drawInfo();
    void drawBackground();

    void showLike(bool isLiked);
    void toggleLike();
    void openArticle();
    void openPhotographer();

    Ref<const ResultDataViewModel> _model;
    Ref<Bitmap> _photo;
    bool _hasPictures = false;
};

}
