#pragma once

#include "platform/display/DisplayObject.h"

#include <QTextDocument>

namespace ombrix {

/// What an HtmlView puts on the screen.
class HtmlPage final : public DisplayObject {
public:
    HtmlPage();

    void setHtml(std::string_view html);
    std::string plainText() const { return _document->toPlainText().toStdString(); }

    std::string className() const override { return "HtmlView"; }

private:
    void init() override;
    Rect ownBounds() const override { return { 0, 0, _size.width, _size.height }; }
    void paint(Canvas& canvas) const override;
    void resize(std::optional<double> width, std::optional<double> height) override;

    void grab(const TouchEvent& touch);
    void drag(const TouchEvent& touch);
    void scrollTo(double position);

    std::unique_ptr<QTextDocument> _document;
    Size _size;
    double _scrollPosition = 0;

    /// The height in the document at which the finger holds it.
    std::optional<double> _grip;
};

}
