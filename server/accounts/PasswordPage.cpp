/*
 * Builds the small HTML pages for choosing a password through a mailed link. Each public function
 * picks a status, a title and some content, and page sets them into the shared frame. The form
 * carries the token in a hidden field, so that the post brings it back with the new password.
 */
#include "server/accounts/PasswordPage.h"

#include <fmt/format.h>

namespace ombrix::server::password_page {

namespace {

// Handed to the frame as an argument, not written into it, because fmt would read the braces of
// the CSS as placeholders.
constexpr std::string_view STYLE = R"(
body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #23cff8; color: #28404d; font: 17px/1.45 system-ui, sans-serif }
main { box-sizing: border-box; width: min(24em, 92vw); padding: 2em; border-radius: 18px; background: white; text-align: center }
h1 { margin-top: 0; font-size: 1.5em }
input, button { box-sizing: border-box; width: 100%; margin-top: .8em; padding: .7em; border-radius: 10px; font: inherit }
input { border: 2px solid #cfe3ea }
button { border: 0; background: #0b87a8; color: white; font-weight: bold; cursor: pointer }
)";

constexpr std::string_view FRAME = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Ombrix: {0}</title>
<style>{2}</style>
<main><h1>{0}</h1>{1}</main>
</html>
)";

constexpr std::string_view FORM = R"(<p>{0} at least {1} characters.</p>
<form method="post" action="{2}">
<input type="hidden" name="token" value="{3}">
<input type="password" name="password" aria-label="Password" autocomplete="new-password" minlength="{1}" required autofocus>
<button>Save password</button>
</form>)";

// Title and content go in unescaped, so callers pass finished markup.
Response page(int status, std::string_view title, std::string_view content)
{
    return Response::html(fmt::format(FRAME, title, content, STYLE), status);
}

}

Response form(std::string_view token, bool wasTooShort)
{
    // The lead runs on into the form's first sentence, as in "Use at least 6 characters." The same
    // constant fills that text and the field's minlength.
    const std::string_view lead
        = wasTooShort ? "That one was too short. It needs" : "You will log in to Ombrix with it. Use";
    return page(wasTooShort ? 400 : 200, "Choose a password", fmt::format(FORM, lead, SHORTEST_PASSWORD, PATH, token));
}

Response done()
{
    return page(200, "All set", "<p>Your address is verified and your password is saved. Back to the game!</p>");
}

Response expired()
{
    return page(410, "This link has expired",
        "<p>A link works once, and not for ever. You can ask for a new one on the game's log-in screen.</p>");
}

}
