#pragma once

#include "base/Future.h"
#include "platform/Bridge.h"
#include "platform/Extensions.h"

namespace ombrix {

/// The phone's end of one context of a native extension: its functions by name. The constructor lists them:
///
///     define(this, alert::SHOW, &AlertExtension::show);
///     defineQuery(this, deviceId::GET_VENDOR_ID, [] { return vendorId(); });
///
/// A function takes the list of arguments or nothing. One that is not defined gives null.
class PhoneExtension : public ExtensionContext {
protected:
    /// The function returns what makes a Json, or nothing.
    template<class Self, class Function>
    void define(Self* self, const char* name, Function function)
    {
        _functions[name] = [bound = detail::bindTo(self, std::move(function))](const Json& arguments) mutable {
            if constexpr (std::is_void_v<decltype(bound(arguments))>) {
                bound(arguments);
                return Json();
            } else {
                return Json(bound(arguments));
            }
        };
    }

    /// The function returns the answer, or a Future<Json> of it, whose failure answers null.
    template<class Self, class Function>
    void defineQuery(Self* self, const char* name, Function function)
    {
        define(this, name, [this, bound = detail::bindTo(self, std::move(function))](const Json& arguments) mutable {
            return answer(arguments, bound(arguments));
        });
    }

    /// An argument as text; empty when it is missing.
    static std::string textArgument(const Json& arguments, std::size_t index);

private:
    Json handleCall(const std::string& function, const Json& arguments) final;
    bool answer(const Json& arguments, const Json& value);
    bool answer(const Json& arguments, const Future<Json>& value);

    std::map<std::string, std::function<Json(const Json& arguments)>> _functions;
};

}
