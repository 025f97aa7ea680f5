/*
 * Shows an HTML document in a view that a finger scrolls. The document is laid out in page pixels,
 * while the view's size, its scroll position and touches are in stage pixels, so lengths that pass
 * between the two are multiplied or divided by ZOOM. New text, a new size and a drag all end in
 * scrollTo(), which limits the position and asks for a repaint.
 */
#include "platform/qt/HtmlPage.h"

#include "platform/qt/Canvas.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtGeometry.h"

#include <QAbstractTextDocumentLayout>

namespace ombrix {

namespace {

/// Stage pixels to one pixel of the page.
constexpr double ZOOM = 2;
constexpr double FONT_SIZE = 14;
constexpr double MARGIN = 10;
constexpr Color TEXT_COLOR = 0x24343A;
constexpr double SCROLL_BAR_WIDTH = 6;
constexpr double SCROLL_BAR_ALPHA = 0.25;

// Answers each request for a resource itself, so that the base class never looks one up.
class SealedDocument final : public QTextDocument {
    QVariant loadResource(int type, const QUrl&) override
    {
        if (type != ImageResource)
            return QString();

        // Without a picture from here, Qt would try the name as a file.
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
};

}

HtmlPage::HtmlPage()
{
    ensureQtApplication();
    _document = std::make_unique<SealedDocument>();
    _document->setDefaultFont(toQFont({ .size = FONT_SIZE }));
    _document->setDocumentMargin(MARGIN);
    _document->setUseDesignMetrics(true);
}

void HtmlPage::init()
{
    on(TouchEvent::DOWN, this, &HtmlPage::grab);
    on(TouchEvent::MOVE, this, &HtmlPage::drag);
    on(TouchEvent::UP, this, [this] { _grip.reset(); });
    on(TouchEvent::RELEASE_OUTSIDE, this, [this] { _grip.reset(); });
}

void HtmlPage::setHtml(std::string_view html)
{
    _document->setHtml(QString::fromUtf8(html));
    scrollTo(0);
}

void HtmlPage::paint(Canvas& canvas) const
{
    auto& painter = canvas.painter();
    painter.fillRect(toQt(ownBounds()), Qt::white);

    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, _scrollPosition / ZOOM, _size.width / ZOOM, _size.height / ZOOM);
    context.palette.setColor(QPalette::Text, toQColor(TEXT_COLOR));
    // The clip is set before the translation, so it stays with the view while the text moves
    // beneath it.
    painter.save();
    painter.setClipRect(toQt(ownBounds()), Qt::IntersectClip);
    painter.translate(0, -_scrollPosition);
    painter.scale(ZOOM, ZOOM);
    _document->documentLayout()->draw(&painter, context);
    painter.restore();

    // A view 300 high on a document of 600 stage pixels has a share of 0.5: the bar is 150 high
    // and, at the furthest position of 300, starts at 150 and ends at the view's bottom.
    if (const double share = _size.height / (_document->size().height() * ZOOM); share < 1) {
        const Rect bar { _size.width - SCROLL_BAR_WIDTH, _scrollPosition * share, SCROLL_BAR_WIDTH,
            _size.height * share };
        painter.fillPath(toQt(Path::roundRect(bar, SCROLL_BAR_WIDTH / 2)), toQColor(TEXT_COLOR, SCROLL_BAR_ALPHA));
    }
}

void HtmlPage::resize(std::optional<double> width, std::optional<double> height)
{
    _size = { width.value_or(_size.width), height.value_or(_size.height) };
    _document->setTextWidth(_size.width / ZOOM);
    // The new width wraps the text anew and may shorten the document, so the old position is
    // limited again.
    scrollTo(_scrollPosition);
}

void HtmlPage::grab(const TouchEvent& touch)
{
    // Grabbed at 100 with the page scrolled by 40, the grip is 140; a move to 70 then scrolls to
    // 70.
    _grip = _scrollPosition + touch.localPoint().y;
}

void HtmlPage::drag(const TouchEvent& touch)
{
    if (_grip)
        scrollTo(*_grip - touch.localPoint().y);
}

void HtmlPage::scrollTo(double position)
{
    // The inner maximum keeps the upper limit from falling below the lower one, which std::clamp()
    // forbids, when the document is shorter than the view.
    _scrollPosition = std::clamp(position, 0.0, std::max(0.0, _document->size().height() * ZOOM - _size.height));
    invalidate();
}

}
