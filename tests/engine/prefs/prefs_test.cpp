/*
 * Checks that saved values outlast restarts, kills, damaged files, a full disk and a rival copy of
 * the game. The usual path is to write through Prefs, end the engine by a reset, a restart or a
 * kill, harm the file, then start again and read what is left. The store is preferences.db in a
 * temporary folder, with a .copy beside it as the spare and .damaged-N names for files set aside.
 * One process holds the store at a time, so the tests reset the engine before they fork or open
 * the file themselves.
 */
#include "engine/prefs/prefs.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/prefs/prefs_file.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace brawn {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

class Preferences : public EngineTest {
protected:
    Preferences() { Restart(); }
    // Starts the engine anew on the same folder, so whatever is read afterwards has come from
    // disk.
    void Restart() { Reboot({.dataFolder = folder.path}); }

    TempFolder folder;
    // Built from the folder's path, so it must stay declared after the folder.
    const std::string file = folder.path + "/preferences.db";
};

// A value is found by name and type together: the whole number and the float called Health live
// side by side, and asking for a Health string gives the fallback. The quote in the other name
// would break any SQL that had names pasted into its text.
TEST_F(Preferences, ValuesAreKeptByNameAndTypeAcrossRuns) {
    Prefs::SetInt("Health", 100);
    Prefs::SetFloat("Health", 1.25f);
    Prefs::SetString("odd ' name", "text");
    Prefs::SetInt("gone", 1);
    // The tick saves "gone" first, so the deletion has to remove a stored value and not just a
    // waiting one.
    Tick();
    Prefs::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("Health"), 100);
    EXPECT_EQ(Prefs::GetFloat("Health"), 1.25f);
    EXPECT_EQ(Prefs::GetString("Health", "fallback"), "fallback");
    EXPECT_EQ(Prefs::GetString("odd ' name"), "text");
    EXPECT_FALSE(Prefs::HasKey("gone"));

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Health"));
}

// The child gives all 40 keys the same number in each tick, so a tick saved in part would show as
// keys that differ. If a round ends with 5 on disk, the next child counts from 6.
TEST_F(Preferences, AKillLeavesWholeTicksOnly) {
    constexpr int kKeys = 40;
    int reached = 0;
    for (int round = 0; round < 40; ++round) {
        // The parent lets go of the store before the fork, because the child must be able to take
        // it and an open SQLite connection must not be carried across a fork.
        engine.reset();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            for (int tick = reached + 1;; ++tick) {
                for (int key = 0; key < kKeys; ++key) Prefs::SetInt(std::to_string(key), tick);
                Tick();
                // The byte goes out after the first tick has returned, so from then on the parent
                // may count on at least reached + 1 being on disk.
                if (tick == reached + 1 && write(ready[1], "!", 1) != 1) _exit(1);
            }
        }
        // With its own writing end closed, the parent's read returns 0 if the child dies early,
        // where it would otherwise wait for ever.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        // The delay grows from 0 to 39 * 317 = 12363 microseconds, so the kills land at different
        // moments of a tick and its commit.
        usleep(round * 317);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Restart();
        ASSERT_GT(Prefs::GetInt("0"), reached) << "a committed tick was lost";
        reached = Prefs::GetInt("0");
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(Prefs::GetInt(std::to_string(key)), reached);
    }
}

// SQLite reads a page cut short as if it ended in zeros, and a cut of whole pages of a store whose size it
// cannot tell from its header as a smaller store, so only the size of the file gives either away.
TEST_F(Preferences, ADamagedStoreIsSetAsideAndItsLastCopyComesBack) {
    namespace fs = std::filesystem;
    const auto cutBy = [&](std::uintmax_t bytes) { fs::resize_file(file, fs::file_size(file) - bytes); };
    // The cuts of a few bytes leave a last page that is short, the larger ones lose whole pages,
    // and the last two leave a file of plausible size or format with none of the game's values.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut by a byte", [&] { cutBy(1); }},
        {"cut by three bytes", [&] { cutBy(3); }},
        {"cut by eight bytes", [&] { cutBy(8); }},
        {"cut to 5000 bytes", [&] { fs::resize_file(file, 5000); }},
        {"cut to one byte", [&] { fs::resize_file(file, 1); }},
        {"cut to nothing", [&] { fs::resize_file(file, 0); }},
        {"garbage", [&] { std::ofstream{file} << std::string(9000, 'x'); }},
        {"a database of nothing",
         [&] {
             fs::remove(file);
             sqlite3* database = nullptr;
             sqlite3_open(file.c_str(), &database);
             // Setting the version makes SQLite write a header, which gives a valid database
             // without tables instead of an empty file.
             sqlite3_exec(database, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
             sqlite3_close(database);
         }},
    };
    int asides = 0;
    for (const auto& [damage, doDamage] : damages) {
        SCOPED_TRACE(damage);
        // A thousand keys make the store larger than the 5000 bytes that one of the cuts leaves.
        for (int key = 0; key < 1000; ++key) Prefs::SetInt("key" + std::to_string(key), 5);
        Prefs::SetInt("Coins", 123'110);
        // Stopping takes the copy that is expected back below, so the damage has to come after it.
        engine.reset();
        doDamage();
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("set aside as"), HasSubstr("last copy"))));
        // The number rises with each damage in the same folder, so an earlier file set aside is
        // not overwritten by a later one.
        EXPECT_TRUE(fs::exists(file + ".damaged-" + std::to_string(++asides)));
        EXPECT_EQ(Prefs::GetInt("Coins"), 123'110);
        EXPECT_EQ(Prefs::GetInt("key999"), 5);
        Prefs::DeleteAll();
        Tick();
    }
}

// Without a copy the start still succeeds, but with no values. A store cut by two bytes is set
// aside with an error, while an emptied one is just reported in the log as a new beginning.
TEST_F(Preferences, WithNoCopyADamagedStoreGivesANewGame) {
    Prefs::SetInt("Coins", 7);
    engine.reset();
    std::filesystem::remove(file + ".copy");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2);
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside as")));
    EXPECT_FALSE(Prefs::HasKey("Coins"));

    Prefs::SetInt("Coins", 8);
    engine.reset();
    std::filesystem::remove(file + ".copy");
    std::filesystem::resize_file(file, 0);
    Restart();
    EXPECT_THAT(logged, Contains(HasSubstr("is empty; a new one begins")));
    EXPECT_FALSE(Prefs::HasKey("Coins"));
}

TEST_F(Preferences, ADeletedStoreComesBackFromItsCopyAndItsJournalIsSetAside) {
    Prefs::SetInt("Coins", 7);
    engine.reset();
    std::filesystem::remove(file);
    // A journal left over from the lost store must not be applied to the copy that takes its
    // place, so it is moved away under the same number.
    std::ofstream{file + "-wal"} << std::string(5000, 'x');
    Restart();
    EXPECT_THAT(logged, Contains(HasSubstr("is missing; its last copy is brought back")));
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged-1-wal"));
    EXPECT_EQ(Prefs::GetInt("Coins"), 7);
}

// Another program may cut the file while the game holds it. The game either notices as it saves, and saves
// anew, or at its next start, when the copy that it took as it stopped comes back.
TEST_F(Preferences, AStoreCutDuringPlayLosesNothingThatWasSaved) {
    for (const double kept : {0.0, 0.5, 0.99}) {
        SCOPED_TRACE(kept);
        for (int key = 0; key < 1000; ++key) Prefs::SetInt("key" + std::to_string(key), 5);
        // Brings all the keys into the file and, by stopping, into the copy, before the file is
        // cut under the running engine.
        Restart();
        const auto size = static_cast<double>(std::filesystem::file_size(file));
        std::filesystem::resize_file(file, static_cast<std::uintmax_t>(size * kept));
        Prefs::SetInt("Coins", 9);
        RunFor(2);
        Prefs::SetInt("Coins", 10);
        Restart();
        // Either way of noticing is accepted, but there must be exactly one error.
        EXPECT_THAT(TakeErrors(), ElementsAre(AnyOf(HasSubstr("damaged while the game played"),
                                                    HasSubstr("its last copy is brought back"))));
        EXPECT_EQ(Prefs::GetInt("Coins"), 10);
        EXPECT_EQ(Prefs::GetInt("key0"), 5);
        EXPECT_EQ(Prefs::GetInt("key999"), 5);
        Prefs::DeleteAll();
    }
}

// Killed after such damage, the game loses no more than the last few minutes of play.
TEST_F(Preferences, ACopyIsTakenEveryFewMinutes) {
    for (int key = 0; key < 1000; ++key) Prefs::SetInt("key" + std::to_string(key), 5);
    // This stop leaves a copy without Coins, so a later Coins of 1 can only come from a copy taken
    // during play.
    engine.reset();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
        Restart();
        Prefs::SetInt("Coins", 1);
        // Four minutes of game time are enough for a copy with Coins at 1. The 2 is saved just
        // afterwards, too late for that copy.
        RunFor(4 * 60);
        Prefs::SetInt("Coins", 2);
        Tick();
        if (write(ready[1], "!", 1) != 1) _exit(1);
        // Keeps the game alive with the store open but idle, so that it can neither mend the cut
        // nor take a copy by stopping before it is killed.
        pause();
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("its last copy is brought back")));
    EXPECT_EQ(Prefs::GetInt("Coins"), 1);
    EXPECT_EQ(Prefs::GetInt("key999"), 5);
}

TEST_F(Preferences, AnotherProgramsFileIsSetAsideUntouched) {
    engine.reset();
    std::filesystem::remove(file);
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database,
                               "PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT);"
                               " INSERT INTO notes VALUES ('shopping');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closing the last connection moves the journal's contents into the main file, so the
        // bytes read next hold the whole database.
        sqlite3_close(database);
    }
    const auto bytes = [](const std::string& path) {
        std::ifstream in{path, std::ios::binary};
        return std::string{std::istreambuf_iterator<char>{in}, {}};
    };
    const std::string before = bytes(file);
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("not the game's saved game"),
                                                HasSubstr("set aside as"), HasSubstr("notes"))));
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(bytes(file + ".damaged-1") == before) << "the file was changed";
    Prefs::SetInt("Coins", 7);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 7);
}

// A row holds name, type and value, with type 0 for whole numbers, 1 for floats and 2 for text.
// SQLite lets a value of another kind into a column, so the check falls to the loader. It drops
// what has the wrong kind and clamps what is too large: 99999999999 becomes 2147483647. A whole 7
// stored as a float is accepted as it is.
TEST_F(Preferences, AValueOfTheWrongTypeOrTooLargeIsNamedAndMended) {
    Prefs::SetInt("Coins", 1);
    engine.reset();
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(database,
                         "INSERT OR REPLACE INTO prefs VALUES ('Coins', 0, 'lots'), ('Gold', 0, 9e18),"
                         " ('Level', 0, 99999999999), ('Name', 2, 12), ('Volume', 1, x'00'), ('Pitch', 1, 7),"
                         " ('Speed', 1, 1e300), ('Odd', 9, 'a table of no type')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(database);
    }
    Restart();
    EXPECT_THAT(
        logged,
        IsSupersetOf({"The saved Coins holds text where a whole number belongs; it is dropped",
                      "The saved Gold holds real where a whole number belongs; it is dropped",
                      "The saved Name holds integer where text belongs; it is dropped",
                      "The saved Volume holds blob where a number belongs; it is dropped",
                      "The saved Level is 99999999999, more than a whole number holds; using 2147483647"}));
    EXPECT_THAT(logged, Contains(HasSubstr("The saved Speed is 1e+300, more than a number holds")));
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    EXPECT_FALSE(Prefs::HasKey("Gold"));
    EXPECT_FALSE(Prefs::HasKey("Name"));
    EXPECT_EQ(Prefs::GetInt("Level"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetFloat("Pitch"), 7);
    EXPECT_EQ(Prefs::GetFloat("Speed"), std::numeric_limits<float>::max());

    // What was dropped is gone from the file, and says nothing at the next start.
    Tick();
    // Forgets the messages of the first start, which would otherwise be found again below.
    logged.clear();
    Restart();
    EXPECT_THAT(logged, Not(Contains(HasSubstr("dropped"))));
}

TEST_F(Preferences, AFailedCommitIsLoggedOnceAndRetried) {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Lowers just the soft limit; the hard one stays, so that the process may raise it again.
    const rlimit full{0, normal.rlim_max};
    // A write beyond the limit raises this signal, which would end the process. Ignored, it lets
    // the write fail with an error, much as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("Coins", 7);
    RunFor(3);
    setrlimit(RLIMIT_FSIZE, &normal);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_THAT(logged, Not(Contains(HasSubstr("saved again"))));
    // A little over a second is enough for the next attempt, which finds room again.
    RunFor(1.1f);
    EXPECT_THAT(logged, Contains("The game is saved again"));

    // Opening anew drops whatever was not written, as a crash would.
    Prefs::Open(folder.path);
    EXPECT_EQ(Prefs::GetInt("Coins"), 7);

    // Stopping while the disk is still full says what is lost.
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("Coins", 8);
    engine.reset();
    setrlimit(RLIMIT_FSIZE, &normal);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save"),
                                          "The game stops with progress that could not be saved"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 7);
}

// Both would once take the store and each find the other holding it.
TEST_F(Preferences, OfTwoCopiesStartedTogetherOnePlays) {
    constexpr int kPairs = 40;
    constexpr int kRefused = 3;
    engine.reset();
    for (int pair = 0; pair < kPairs; ++pair) {
        // Each pair starts without a store, so the two also race to create it.
        std::filesystem::remove_all(folder.path);
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t copies[2];
        for (pid_t& copy : copies) {
            copy = fork();
            if (copy != 0) continue;
            close(go[1]);
            char signal = 0;
            // Both children wait here until the parent writes two bytes, one for each, which lets
            // them start as close together as possible.
            if (read(go[0], &signal, 1) != 1) _exit(1);
            try {
                Restart();
            } catch (const Prefs::InUse&) {
                _exit(kRefused);
            }
            Prefs::SetInt("Coins", 7);
            Tick();
            // Long enough for the other to have started.
            usleep(50'000);
            // Leaves at once, without running the test framework's own ending in the child.
            _exit(0);
        }
        close(go[0]);
        ASSERT_EQ(write(go[1], "!!", 2), 2);
        close(go[1]);
        int played = 0;
        for (const pid_t copy : copies) {
            int status = 0;
            waitpid(copy, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_THAT(WEXITSTATUS(status), ::testing::AnyOf(0, kRefused));
            played += WEXITSTATUS(status) == 0;
        }
        ASSERT_EQ(played, 1) << "in pair " << pair;
    }
}

TEST_F(Preferences, ASecondCopyIsRefusedAndAnUnusableFolderIsSurvived) {
    engine.reset();
    const PrefsFile firstCopy{file};
    EXPECT_THROW(Restart(), Prefs::InUse);

    // A path below a regular file cannot become a folder, so nothing can be stored there. The
    // values then live in memory for the run.
    Reboot({.dataFolder = file + "/not a folder"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("will not be saved")));
    Prefs::SetInt("Coins", 7);
    Tick();
    EXPECT_EQ(Prefs::GetInt("Coins"), 7);
}

}  // namespace
}  // namespace brawn
