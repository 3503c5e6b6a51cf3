// Commands for the ads, the network and the analytics.

#include "playtest/commands.h"

namespace brawn::playtest {
namespace {

/// True for the first of the two words that are allowed.
bool Chooses(const Arguments& args, const char* first, const char* second) {
    // Any other word is refused, so a misspelt one is not taken for the second choice.
    if (args.Word(0) != first && args.Word(0) != second) {
        throw Failure("expected {} or {}, not \"{}\"", first, second, args.Word(0));
    }
    return args.Word(0) == first;
}

// Reads from `first` to the end and leaves the session's lines as they are. Each event loses its
// "time", so what is answered is only what happened.
Json EventsFrom(const Session& session, std::size_t first) {
    Json events = Json::array();
    for (std::size_t i = first; i < session.AnalyticsLines().size(); ++i) {
        events.push_back(Json::parse(session.AnalyticsLines()[i]));
        events.back().erase("time");
    }
    return events;
}

}  // namespace

void DefineServiceCommands(Interpreter& interpreter) {
    Session& session = interpreter.session;
    interpreter.DefineAction(
        "ad", 1, 1, [&](const Arguments& args) { session.CloseAd(Chooses(args, "finish", "skip")); });
    interpreter.DefineAction("ads", 1, 1, [&](const Arguments& args) {
        session.FinishAdsAtOnce(Chooses(args, "auto", "manual"));
    });
    interpreter.DefineAction("online", 1, 1,
                             [&](const Arguments& args) { session.SetOnline(Chooses(args, "1", "0")); });

    // How many events have been answered, shared by the two handlers below, which outlive this
    // call.
    const auto read = std::make_shared<std::size_t>(0);
    interpreter.Define("events", 0, 0, [&session, read](const Arguments&) -> Json {
        // Moves the mark to the end and reads from where it was: with the mark at 5 and 8 events,
        // it answers 5 to 7 and the next call starts at 8.
        return {{"events", EventsFrom(session, std::exchange(*read, session.AnalyticsLines().size()))}};
    });
    interpreter.DefineAction("sent", 1, 1, [&session, read](const Arguments& args) {
        // Leaves the mark where it is, so several `sent` can check the same events in any order.
        for (const Json& event : EventsFrom(session, *read)) {
            if (event["name"] == args.Word(0)) return;
        }
        throw Failure("\"{}\" was not sent", args.Word(0));
    });
}

}  // namespace brawn::playtest
