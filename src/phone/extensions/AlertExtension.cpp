/*
 * Turns each alert call into a SystemSheet: arguments 0, 1 and 2 become its title, message and
 * button label.
 */
#include "phone/extensions/AlertExtension.h"

#include "phone/SystemSheet.h"

namespace ombrix {

AlertExtension::AlertExtension()
{
    define(this, extension::alert::SHOW, [](const Json& arguments) {
        SystemSheet::show({
            .name = NAME,
            .title = textArgument(arguments, 0),
            .message = textArgument(arguments, 1),
            .choices = { { .name = "button", .label = textArgument(arguments, 2) } },
        });
    });
}

}
