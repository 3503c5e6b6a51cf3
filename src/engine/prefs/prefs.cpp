#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/prefs_file.h"

namespace brawn::Prefs {
namespace {

namespace fs = std::filesystem;
using Failure = PrefsFile::Error::Kind;

constexpr const char* kFileName = "preferences.db";
/// Beside the store, the whole of it as it was at the last start, stop or save point.
constexpr const char* kCopySuffix = ".copy";
constexpr int kCommitsBetweenRetries = 60;
// Three minutes of play: the most that a store damaged while the game plays loses, if the game is then
// killed.
constexpr int kCommitsBetweenCopies = 3 * 60 * 60;

InUse Refusal(const std::string& path) {
    return InUse{fmt::format("another copy of the game is playing the saved game {}; close it first", path)};
}

/// The store's folder, held for as long as the store is open. Two copies of the game started together
/// would otherwise each read the store under SQLite's locks, and each be refused its write by the other.
class FolderLock {
public:
    FolderLock() = default;
    /// Throws `InUse` if another copy holds it. A folder that cannot be locked at all is left unlocked.
    FolderLock(const std::string& folder, const std::string& store)
        : handle_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (handle_ < 0 || flock(handle_, LOCK_EX | LOCK_NB) == 0) return;
        const bool held = errno == EWOULDBLOCK;
        close(std::exchange(handle_, -1));
        if (held) throw Refusal(store);
    }
    FolderLock(FolderLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~FolderLock() {
        if (handle_ >= 0) close(handle_);
    }

private:
    int handle_ = -1;
};

struct Store {
    // Closed before the folder is let go.
    std::optional<PrefsFile> file;
    FolderLock lock;
    std::string path;
    PrefsFile::Values values;
    PrefsFile::Keys changed;
    bool failing = false;
    int commitsUntilRetry = 0;
    /// Something was saved since the copy was taken.
    bool copyIsBehind = false;
    bool copyFailing = false;
    int commitsUntilCopy = kCommitsBetweenCopies;
} store;

template <class T>
constexpr std::size_t kType = std::is_same_v<T, int>     ? 0
                              : std::is_same_v<T, float> ? 1
                                                         : 2;

template <class T>
const T* Find(std::string_view key) {
    const auto& table = store.values[kType<T>];
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &std::get<T>(found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* current = Find<T>(key); current && *current == value) return;
    store.values[kType<T>].insert_or_assign(std::string{key}, std::move(value));
    store.changed.emplace(kType<T>, key);
}

void MarkAllChanged() {
    for (std::size_t type = 0; type < store.values.size(); ++type) {
        for (const auto& [name, value] : store.values[type]) store.changed.emplace(type, name);
    }
}

// A journal goes with its store: replayed into a new file, it would damage that one too.
void SetAsideJournal(const std::string& path, const std::string& aside) {
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(path + suffix, aside + suffix, ignored);
}

std::string NameAside(const std::string& path) {
    std::error_code ignored;
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside, ignored) || fs::exists(aside + "-wal", ignored); ++n)
        aside = fmt::format("{}.damaged-{}", path, n);
    return aside;
}

// Returns the new name, or sets `failure`.
std::string SetAside(const std::string& path, std::error_code& failure) {
    const std::string aside = NameAside(path);
    fs::rename(path, aside, failure);
    if (failure) return {};
    SetAsideJournal(path, aside);
    return aside;
}

// Reads a store from a copy of it in a folder of its own, journal and all, so that one that can be read but
// not written can be played. Throws `PrefsFile::Error`.
PrefsFile::Values ReadCopyOf(const std::string& path) {
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "brawn-saved-game-XXXXXX").string();
    if (error || !mkdtemp(folder.data()))
        throw PrefsFile::Error{Failure::Unavailable, "there is no room to copy it"};
    const std::string copy = folder + "/" + kFileName;
    std::optional<PrefsFile::Error> failure;
    PrefsFile::Values values;
    if (fs::copy_file(path, copy, error)) {
        std::error_code noJournal;
        fs::copy_file(path + "-wal", copy + "-wal", noJournal);
        // A copy keeps the original's modes, and a read-only store cannot even be read in its journal's mode.
        for (const char* suffix : {"", "-wal"})
            fs::permissions(copy + suffix, fs::perms::owner_read | fs::perms::owner_write, noJournal);
        try {
            values = PrefsFile{copy}.ReadAll();
        } catch (const PrefsFile::Error& problem) {
            failure = problem;
        }
    } else {
        failure = PrefsFile::Error{Failure::Unavailable, error.message()};
    }
    fs::remove_all(folder, error);
    if (failure) throw *failure;
    return values;
}

// Writes the copy anew from what is saved, never from the file, which another program may have damaged.
void KeepCopy() {
    if (!store.file || !store.changed.empty()) return;
    const std::string copy = store.path + kCopySuffix;
    const std::string fresh = copy + "-new";
    std::error_code ignored;
    fs::remove(fresh, ignored);
    try {
        PrefsFile::WriteCopy(fresh, store.values);
        fs::rename(fresh, copy);
    } catch (const std::exception& error) {
        fs::remove(fresh, ignored);
        if (!std::exchange(store.copyFailing, true))
            Log::Warning("Cannot keep a copy of the saved game ({}); it is tried again later", error.what());
        return;
    }
    store.copyIsBehind = false;
    if (std::exchange(store.copyFailing, false)) Log::Info("A copy of the saved game is kept again");
}

/// Opens the store and reads it. Returns what keeps it from being played, if anything does. Throws `InUse`.
std::optional<PrefsFile::Error> OpenStore(const std::string& path, bool mayBegin = true) try {
    store.changed.clear();
    // What was dropped is deleted with the first commit.
    store.values = store.file.emplace(path, mayBegin).ReadAll(&store.changed);
    return std::nullopt;
} catch (const PrefsFile::Error& error) {
    store.file.reset();
    store.values = {};
    store.changed.clear();
    if (error.kind == Failure::InUse) throw Refusal(path);
    return error;
}

/// The copy's values, or why there are none.
struct Copy {
    std::optional<PrefsFile::Values> values;
    std::string problem;
};

Copy ReadTheCopy(const std::string& path) {
    std::error_code absent;
    if (!fs::is_regular_file(path + kCopySuffix, absent)) return {.problem = "there is no copy"};
    try {
        return {.values = ReadCopyOf(path + kCopySuffix)};
    } catch (const PrefsFile::Error& error) {
        return {.problem = fmt::format("its copy is unreadable too ({})", error.what())};
    }
}

/// Begins a new store at `path` with the copy's values, if there are any. Returns false if no store can be
/// opened there, and leaves the values in memory.
bool BeginAnew(const std::string& path, Copy& copy) {
    const std::optional<PrefsFile::Error> problem = OpenStore(path);
    if (copy.values) store.values = std::move(*copy.values);
    if (problem) {
        Log::Error("Cannot open the saved game {} ({}); progress will not be saved", path, problem->what());
        return false;
    }
    MarkAllChanged();
    Commit();
    return true;
}

// A store that is damaged, or is not the game's, is set aside untouched, and its copy brought back.
void Mend(const std::string& path, const PrefsFile::Error& problem) {
    const std::string what = problem.kind == Failure::Foreign
                                 ? fmt::format("{} is not the game's saved game ({})", path, problem.what())
                                 : fmt::format("The saved game is unreadable ({})", problem.what());
    Copy copy = ReadTheCopy(path);
    std::error_code failure;
    const std::string aside = SetAside(path, failure);
    if (failure) {
        if (copy.values) {
            store.values = std::move(*copy.values);
            Log::Error(
                "{}; it could not be set aside ({}), so the game plays on from its last copy, but progress "
                "will not be saved",
                what, failure.message());
        } else {
            Log::Error(
                "{}; it could not be set aside ({}), so a new one begins, and progress will not be saved",
                what, failure.message());
        }
        return;
    }
    if (copy.values) {
        Log::Error("{}; it was set aside as {}, and its last copy is brought back", what, aside);
    } else {
        Log::Error("{}; it was set aside as {}, {}, and a new one begins", what, aside, copy.problem);
    }
    BeginAnew(path, copy);
}

// Another program may damage the store while the game plays. What the game holds is whole, so it is saved
// anew, and the damaged file set aside.
bool SaveAnew(const PrefsFile::Error& problem) {
    PrefsFile::Values values = std::move(store.values);
    store.file.reset();
    std::error_code failure;
    const std::string aside = SetAside(store.path, failure);
    std::optional<PrefsFile::Error> fresh;
    if (!failure) fresh = OpenStore(store.path);
    store.values = std::move(values);
    store.changed.clear();
    MarkAllChanged();
    if (failure || fresh) {
        store.file.reset();
        Log::Error(
            "The saved game was damaged while the game played ({}), and cannot be saved anew ({}); "
            "progress will not be saved",
            problem.what(), failure ? failure.message() : fresh->what());
        return false;
    }
    Log::Error(
        "The saved game was damaged while the game played ({}); it was set aside as {}, and all is saved "
        "anew",
        problem.what(), aside);
    return true;
}

void Read(const std::string& path) {
    std::error_code unknown;
    const fs::file_type kind = fs::status(path, unknown).type();
    if (kind == fs::file_type::not_found) {
        if (fs::exists(path + "-wal", unknown)) SetAsideJournal(path, NameAside(path));
        if (Copy copy = ReadTheCopy(path); copy.values) {
            Log::Warning("The saved game {} is missing; its last copy is brought back", path);
            return (void)BeginAnew(path, copy);
        }
    }
    // A pipe would be waited on for ever. What cannot even be looked at, SQLite names.
    if (kind != fs::file_type::regular && kind != fs::file_type::not_found && kind != fs::file_type::none)
        return Mend(path, {Failure::Foreign, "it is not a file"});
    // SQLite takes an empty file, or a database of no tables, for a new store. Only a game that has kept a
    // copy has played, and so knows it for damage.
    const bool empty = kind == fs::file_type::regular && fs::file_size(path, unknown) == 0;
    const bool hasPlayed = fs::exists(path + kCopySuffix, unknown);
    if (empty && hasPlayed) return Mend(path, {Failure::Damaged, "it is empty"});
    std::optional<PrefsFile::Error> problem = OpenStore(path, !hasPlayed);
    if (!problem) {
        if (empty) Log::Warning("The saved game {} is empty; a new one begins", path);
        return KeepCopy();
    }
    // A store that can be read but not written, as in a read-only folder, is played from a copy.
    if (const std::uintmax_t size = fs::file_size(path, unknown);
        problem->kind == Failure::Unavailable && !unknown && size > 0) {
        try {
            store.values = ReadCopyOf(path);
            Log::Error(
                "Cannot write the saved game {} ({}); the game plays on from it, but progress will not be "
                "saved",
                path, problem->what());
            return;
        } catch (const PrefsFile::Error& error) {
            if (error.kind != Failure::Unavailable) problem = error;
        }
    }
    if (problem->kind != Failure::Unavailable) return Mend(path, *problem);
    Log::Error("Cannot open the saved game {} ({}); a new one begins, and progress will not be saved", path,
               problem->what());
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string{fallback};
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string{value});
}

bool HasInt(std::string_view key) {
    return Find<int>(key) != nullptr;
}

bool HasKey(std::string_view key) {
    return Find<int>(key) || Find<float>(key) || Find<std::string>(key);
}

void DeleteKey(std::string_view key) {
    for (std::size_t type = 0; type < store.values.size(); ++type) {
        if (store.values[type].erase(std::string{key})) store.changed.emplace(type, key);
    }
}

void DeleteAll() {
    MarkAllChanged();
    for (auto& table : store.values) table.clear();
}

void Open(const std::string& folder) {
    store = {};
    if (folder.empty()) return;
    std::error_code reportedByRead;
    fs::create_directories(folder, reportedByRead);
    store.path = (fs::absolute(folder, reportedByRead) / kFileName).string();
    store.lock = FolderLock{folder, store.path};
    Read(store.path);
}

void Commit() {
    if (!store.file) store.changed.clear();
    if (!store.changed.empty() && --store.commitsUntilRetry <= 0) {
        try {
            try {
                store.file->Write(store.values, store.changed);
            } catch (const PrefsFile::Error& error) {
                if (error.kind != Failure::Damaged) throw;
                if (!SaveAnew(error)) return;
                store.file->Write(store.values, store.changed);
            }
            store.changed.clear();
            store.copyIsBehind = true;
            if (std::exchange(store.failing, false)) Log::Info("The game is saved again");
            store.commitsUntilRetry = 0;
        } catch (const PrefsFile::Error& error) {
            if (!store.failing)
                Log::Error("Cannot save the game ({}); play goes on, and saving is tried again every second",
                           error.what());
            store.failing = true;
            store.commitsUntilRetry = kCommitsBetweenRetries;
        }
    }
    if (--store.commitsUntilCopy > 0) return;
    store.commitsUntilCopy = kCommitsBetweenCopies;
    if (store.copyIsBehind) KeepCopy();
}

void Close() {
    store.commitsUntilRetry = 0;
    Commit();
    if (store.file && !store.changed.empty())
        Log::Error("The game stops with progress that could not be saved");
    if (store.copyIsBehind) KeepCopy();
    store = {};
}

}  // namespace brawn::Prefs
