#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace brawn {

/// The SQLite file behind `Prefs`. It is locked against other processes for as long as it is open.
class PrefsFile {
public:
    using Value = std::variant<int, float, std::string>;
    /// One table for each alternative of `Value`.
    using Values = std::array<std::map<std::string, Value, std::less<>>, std::variant_size_v<Value>>;
    /// The type's index and the name.
    using Keys = std::set<std::pair<std::size_t, std::string>>;

    /// What every operation throws.
    struct Error : std::runtime_error {
        enum class Kind { InUse, Damaged, Unavailable };

        Error(Kind cause, const std::string& message) : std::runtime_error(message), kind(cause) {}
        Kind kind;
    };

    explicit PrefsFile(const std::string& path);

    /// Every value, but those whose stored type is not their table's, which are logged and named in
    /// `dropped`.
    Values ReadAll(Keys* dropped = nullptr);
    /// In one transaction, stores the `changed` keys as they stand in `values`, and deletes those not there.
    void Write(const Values& values, const Keys& changed);

private:
    class Statement;

    void Check(int result) const;
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace brawn
