/*
 * Makes an HtmlPage the view's content, which loadString() relies on when it casts.
 */
#include "platform/native/HtmlView.h"

#include "platform/qt/HtmlPage.h"

namespace ombrix {

HtmlView::HtmlView()
    : NativeView(make<HtmlPage>())
{
}

void HtmlView::loadString(std::string_view html)
{
    static_cast<HtmlPage&>(*content()).setHtml(html);
}

}
