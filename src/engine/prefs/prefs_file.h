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
        /// `Foreign` is a database of some other program's.
        enum class Kind { InUse, Damaged, Foreign, Unavailable };

        Error(Kind cause, const std::string& message) : std::runtime_error(message), kind(cause) {}
        Kind kind;
    };

    /// Opens the store, or begins one unless `mayBegin` is false, when a file that holds none yet is damaged.
    /// A file that is damaged or another program's is left as it was.
    explicit PrefsFile(const std::string& path, bool mayBegin = true);

    /// Writes `values` into a new file at `path`, which must not exist, as a store that `PrefsFile` reads.
    /// Quick and not proof against a crash, so it is for a copy that is then renamed into place.
    static void WriteCopy(const std::string& path, const Values& values);

    /// Every value, but those whose stored type is not their table's, which are logged and named in
    /// `dropped`.
    Values ReadAll(Keys* dropped = nullptr);
    /// In one transaction, stores the `changed` keys as they stand in `values`, and deletes those not there.
    void Write(const Values& values, const Keys& changed);

private:
    class Statement;
    struct Fresh {};

    /// Only opens, for a new file.
    PrefsFile(const std::string& path, Fresh);
    /// Throws `Error::Kind::Foreign` unless the schema is the store's own, or empty. Returns whether it holds
    /// the store.
    bool CheckOwnership();

    void Check(int result) const;
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace brawn
