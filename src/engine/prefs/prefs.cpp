#include "engine/prefs/prefs.h"

#include <stdlib.h>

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
constexpr int kCommitsBetweenRetries = 60;

struct Store {
    std::optional<PrefsFile> file;
    PrefsFile::Values values;
    PrefsFile::Keys changed;
    bool failing = false;
    int commitsUntilRetry = 0;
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

// The journal goes with it: replayed into a new file, it would damage that one too.
std::string SetAside(const std::string& path) {
    std::error_code ignored;
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside, ignored); ++n)
        aside = fmt::format("{}.damaged-{}", path, n);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::rename(path + suffix, aside + suffix, ignored);
    return aside;
}

// A store that can be read but not written, as in a read-only folder, is read from a copy, journal and all.
std::optional<PrefsFile::Values> ReadCopyOf(const std::string& path) {
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "brawn-saved-game-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) return std::nullopt;
    std::optional<PrefsFile::Values> values;
    const std::string copy = folder + "/" + kFileName;
    if (fs::copy_file(path, copy, error)) {
        fs::copy_file(path + "-wal", copy + "-wal", error);
        // A copy keeps the original's modes, and a read-only store cannot even be read in its journal's mode.
        for (const char* suffix : {"", "-wal"})
            fs::permissions(copy + suffix, fs::perms::owner_read | fs::perms::owner_write, error);
        try {
            values = PrefsFile{copy}.ReadAll();
        } catch (const PrefsFile::Error&) {
            values.reset();
        }
    }
    fs::remove_all(folder, error);
    return values;
}

void Read(const std::string& path, bool maySetAside) try {
    std::error_code absent;
    // SQLite takes an empty file for a new store, so only this can tell a store cut to nothing.
    if (maySetAside && fs::file_size(path, absent) == 0 && !absent)
        Log::Warning("The saved game {} is empty; a new one begins", path);
    // What was dropped is deleted with the first commit.
    store.values = store.file.emplace(path).ReadAll(&store.changed);
} catch (const PrefsFile::Error& error) {
    store.file.reset();
    if (error.kind == Failure::InUse)
        throw InUse{
            fmt::format("another copy of the game is playing the saved game {}; close it first", path)};
    if (error.kind == Failure::Damaged && maySetAside) {
        Log::Error("The saved game is unreadable ({}); it was set aside as {} and a new one begins",
                   error.what(), SetAside(path));
        return Read(path, false);
    }
    std::error_code absent;
    if (fs::file_size(path, absent) > 0 && !absent) {
        if (std::optional<PrefsFile::Values> values = ReadCopyOf(path)) {
            store.values = std::move(*values);
            Log::Error(
                "Cannot write the saved game {} ({}); the game plays on from it, but progress will not be "
                "saved",
                path, error.what());
            return;
        }
    }
    Log::Error("Cannot open the saved game {} ({}); a new one begins, and progress will not be saved", path,
               error.what());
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
    for (std::size_t type = 0; type < store.values.size(); ++type) {
        for (const auto& [name, value] : store.values[type]) store.changed.emplace(type, name);
        store.values[type].clear();
    }
}

void Open(const std::string& folder) {
    store = {};
    if (folder.empty()) return;
    std::error_code reportedByRead;
    fs::create_directories(folder, reportedByRead);
    Read((fs::absolute(folder, reportedByRead) / kFileName).string(), true);
}

void Commit() {
    if (!store.file) store.changed.clear();
    if (store.changed.empty() || --store.commitsUntilRetry > 0) return;
    try {
        store.file->Write(store.values, store.changed);
        store.changed.clear();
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

void Close() {
    store.commitsUntilRetry = 0;
    Commit();
    if (store.file && !store.changed.empty())
        Log::Error("The game stops with progress that could not be saved");
    store = {};
}

}  // namespace brawn::Prefs
