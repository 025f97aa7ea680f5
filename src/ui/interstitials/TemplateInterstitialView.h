#pragma once

#include "ui/interstitials/InterstitialPage.h"

namespace ombrix {

/// A page with a picture, a title, a description and perhaps an action button. The six below are all there are.
class TemplateInterstitialView : public InterstitialPage {
protected:
    /// The texts are translation ids. Without a title or a button label, the page has no title or no button.
    struct Content {
        int pictureFrame;
        std::string_view title = {};
        std::string_view description;
        std::string_view buttonLabel = {};
        ButtonLook buttonLook = ButtonLook::Plain;
    };

    explicit TemplateInterstitialView(const Content& content);

private:
    void drawPicture() final;
    void drawTexts() final;

    Content _content;
};

class Tip1InterstitialView final : public TemplateInterstitialView {
public:
    Tip1InterstitialView();
};

class Tip2InterstitialView final : public TemplateInterstitialView {
public:
    Tip2InterstitialView();
};

class Tip3InterstitialView final : public TemplateInterstitialView {
public:
    Tip3InterstitialView();
};

/// Links the player's social identity, and stays open.
class ConnectFacebookInterstitialView final : public TemplateInterstitialView {
public:
    ConnectFacebookInterstitialView();

private:
    void actionClicked() override;
};

/// Opens the game's page on the social network.
class LikeFacebookInterstitialView final : public TemplateInterstitialView {
public:
    LikeFacebookInterstitialView();

private:
    void actionClicked() override;
};

/// Opens the game's account on the short-message network.
class FollowUsOnTwitterInterstitialView final : public TemplateInterstitialView {
public:
    FollowUsOnTwitterInterstitialView();

private:
    void actionClicked() override;
};

}
