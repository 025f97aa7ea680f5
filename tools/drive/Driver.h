#pragma once

#include "drive/Arguments.h"
#include "drive/Monkey.h"
#include "drive/Rig.h"

#include <iosfwd>

namespace ombrix::drive {

/// Plays an app by the commands that docs/phone.md lists.
class Driver {
public:
    Driver(PhoneOptions options, std::uint64_t seed, AppMain appMain);

    /// The answer holds "ok". A failure adds "error" and what was on the screen.
    Json execute(std::string_view line);

    /// Answers each command with one line, skipping blank lines and those that begin with "#". Stops at the first
    /// failure, and returns whether there was none.
    bool run(std::istream& script, std::ostream& answers);

private:
    Json dispatch(Arguments arguments);

    // Each command returns what it adds to the answer.

    Json screen(Arguments&);
    Json tree(Arguments&);
    Json texts(Arguments&);
    Json tap(Arguments&);
    Json drag(Arguments&);
    Json type(Arguments&);
    Json key(Arguments&);
    Json wait(Arguments&);
    Json until(Arguments&);
    Json shot(Arguments&);
    Json clock(Arguments&);
    Json net(Arguments&);
    Json suspend(Arguments&);
    Json resume(Arguments&);
    Json restart(Arguments&);
    Json requests(Arguments&);
    Json monkey(Arguments&);
    Json player(Arguments&);
    Json show(Arguments&);
    Json popUp(Arguments&);

    Rig _rig;
    Monkey _monkey;
};

}
