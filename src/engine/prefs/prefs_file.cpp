#include "engine/prefs/prefs_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/saturate.h"

namespace brawn {

class PrefsFile::Statement {
public:
    Statement(const PrefsFile& file, const char* sql) : file_(file) {
        file.Check(sqlite3_prepare_v2(file.database_.get(), sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    /// True while there is a row. After the last, the statement is ready to run again.
    bool Step() {
        const int result = sqlite3_step(statement_);
        file_.Check(result);
        if (result == SQLITE_DONE) sqlite3_reset(statement_);
        return result == SQLITE_ROW;
    }

    std::int64_t Wide(int column) const { return sqlite3_column_int64(statement_, column); }
    double Double(int column) const { return sqlite3_column_double(statement_, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
    }

private:
    const PrefsFile& file_;
    sqlite3_stmt* statement_ = nullptr;
};

PrefsFile::PrefsFile(const std::string& path) : database_(nullptr, sqlite3_close) {
    // SQLite takes a few bytes for a new store, and would write over them.
    constexpr std::uintmax_t kHeaderBytes = 100;
    std::error_code absent;
    if (const auto size = std::filesystem::file_size(path, absent);
        !absent && size > 0 && size < kHeaderBytes)
        throw Error{Error::Kind::Damaged, fmt::format("{} bytes, shorter than the header", size)};
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    database_.reset(database);
    Check(result);
    // NORMAL survives any crash of the process without waiting for the disk in the middle of a frame.
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (name TEXT NOT NULL, type INTEGER NOT NULL, value,"
        " PRIMARY KEY (name, type)) WITHOUT ROWID");
}

void PrefsFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    auto kind = Error::Kind::Unavailable;
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED) kind = Error::Kind::InUse;
    // Our SQL is fixed, so a plain error means a table of some other shape.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        kind = Error::Kind::Damaged;
    throw Error{kind, sqlite3_errstr(result)};
}

void PrefsFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

PrefsFile::Values PrefsFile::ReadAll(Keys* dropped) {
    Statement check{*this, "PRAGMA quick_check(1)"};
    if (!check.Step() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);

    // What SQLite holds for each of the types, and how the log names it.
    constexpr const char* kHeld[] = {"integer", "real", "text"};
    constexpr const char* kWords[] = {"a whole number", "a number", "text"};
    constexpr double kLargestFloat = std::numeric_limits<float>::max();
    Values values;
    for (Statement row{*this, "SELECT name, type, value, typeof(value) FROM prefs"}; row.Step();) {
        const std::int64_t type = row.Wide(1);
        if (type < 0 || type >= std::ssize(kHeld)) continue;
        const std::string name = row.Text(0);
        const std::string held = row.Text(3);
        // A whole number does for a number, as a hand-edited store may hold one.
        if (held != kHeld[type] && !(type == 1 && held == kHeld[0])) {
            Log::Warning("The saved {} holds {} where {} belongs; it is dropped", name, held, kWords[type]);
            if (dropped) dropped->emplace(type, name);
            continue;
        }
        if (type == 0) {
            const std::int64_t wide = row.Wide(2);
            if (wide != Saturate(wide))
                Log::Warning("The saved {} is {}, more than a whole number holds; using {}", name, wide,
                             Saturate(wide));
            values[0][name] = Saturate(wide);
        } else if (type == 1) {
            const double wide = row.Double(2);
            const float near = static_cast<float>(std::clamp(wide, -kLargestFloat, kLargestFloat));
            if (std::abs(wide) > kLargestFloat)
                Log::Warning("The saved {} is {}, more than a number holds; using {}", name, wide, near);
            values[1][name] = near;
        } else {
            values[2][name] = row.Text(2);
        }
    }
    return values;
}

void PrefsFile::Write(const Values& values, const Keys& changed) try {
    Execute("BEGIN");
    Statement store{*this, "REPLACE INTO prefs VALUES (?, ?, ?)"};
    Statement remove{*this, "DELETE FROM prefs WHERE name = ? AND type = ?"};
    for (const auto& [type, name] : changed) {
        const auto found = values[type].find(name);
        Statement& statement = found != values[type].end() ? store : remove;
        statement.Bind(1, name);
        statement.Bind(2, static_cast<int>(type));
        if (&statement == &store) std::visit([&](const auto& value) { store.Bind(3, value); }, found->second);
        statement.Step();
    }
    Execute("COMMIT");
} catch (const Error&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
}

}  // namespace brawn
