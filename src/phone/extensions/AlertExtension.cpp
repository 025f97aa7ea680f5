#include "phone/extensions/AlertExtension.h"

#include "phone/AlertView.h"
#include "platform/display/Stage.h"

namespace ombrix {

AlertExtension::AlertExtension()
{
    define(this, extension::alert::SHOW, [](const Json& arguments) {
        Stage::instance().nativeLayer().add<AlertView>(AlertView::Texts {
            .title = textArgument(arguments, 0),
            .message = textArgument(arguments, 1),
            .button = textArgument(arguments, 2),
        });
    });
}

}
