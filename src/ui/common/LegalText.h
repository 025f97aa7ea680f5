#pragma once

#include "base/Geometry.h"
#include "base/Owner.h"

#include <string>

namespace ombrix {

class HtmlView;

/// A legal text from the web, in the phone's view over the stage. It shows once it has arrived; an empty address leaves
/// nothing to see, and a failed fetch is tried again when the network returns.
///
///     _text = make<LegalText>(GameConstants::TERMS_OF_USE_URL());
///     _text->setViewport(Rect::fromEdges(left, top, right, bottom));
class LegalText final : public Owner {
public:
    explicit LegalText(std::string url);

    /// In stage pixels.
    void setViewport(const Rect& viewport);
    /// Until the text arrives, if it has not yet.
    void hide();
    /// For good: a text that arrives later finds no view.
    void close();

private:
    void init() override;
    void fetch();
    void retry();
    void display(std::string_view html);

    std::string _url;
    Ref<HtmlView> _webView;
};

}
