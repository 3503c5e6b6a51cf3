#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Everything the game keeps between runs. A value is found by its name *and* its type, so an integer and a
/// float may share a name. A write is visible at once; each tick's writes reach the disk together or not at
/// all.
namespace brawn::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasInt(std::string_view key);
/// Of any type.
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// For the engine.

/// Another copy of the game has the store open.
class InUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the store in `folder`; an empty name keeps the values in memory. A damaged store is set aside, and
/// one that cannot be opened leaves the values in memory, each with a logged error. Throws `InUse`.
void Open(const std::string& folder);
/// Writes what has changed. After a failure, which is logged, the old data stays and the write is tried
/// again.
void Commit();
/// Commits, and forgets everything.
void Close();

}  // namespace brawn::Prefs
