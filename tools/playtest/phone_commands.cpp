// Commands for what happens to the phone rather than on its screen.

#include "engine/prefs/prefs.h"
#include "playtest/commands.h"

namespace brawn::playtest {

void DefinePhoneCommands(Interpreter& interpreter) {
    Session& session = interpreter.session;
    // Lets the time pass tick by tick, while `suspend` moves the calendar in one jump and runs a
    // single tick afterwards.
    interpreter.DefineAction("wait", 1, 1, [&](const Arguments& args) { session.Wait(args.Seconds(0)); });
    interpreter.DefineAction("suspend", 1, 1,
                             [&](const Arguments& args) { session.Suspend(args.Seconds(0)); });
    interpreter.DefineAction("rewind", 1, 1,
                             [&](const Arguments& args) { session.Suspend(-args.Seconds(0)); });
    // Counts simulated ticks only: after `suspend 3600` the calendar is an hour on, but this has
    // hardly moved.
    interpreter.Define("clock", 0, 0, [&](const Arguments&) -> Json {
        return {{"seconds", session.Seconds()}};
    });
    interpreter.DefineAction("restart", 0, 0, [&](const Arguments&) { session.Restart(); });
    interpreter.DefineAction("set", 2, 2, [&](const Arguments& args) {
        // Read before the preferences are opened, so a word that is refused leaves them untouched.
        const int value = args.Integer(1);
        session.WithPreferences([&] { Prefs::SetInt(args.Word(0), value); });
    });
}

}  // namespace brawn::playtest
