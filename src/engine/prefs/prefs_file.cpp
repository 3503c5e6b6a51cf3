#include "engine/prefs/prefs_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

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

namespace {

namespace fs = std::filesystem;

constexpr const char* kTable =
    "CREATE TABLE IF NOT EXISTS prefs (name TEXT NOT NULL, type INTEGER NOT NULL, value,"
    " PRIMARY KEY (name, type)) WITHOUT ROWID";
constexpr std::uintmax_t kHeaderBytes = 100;
constexpr std::string_view kSignature{"SQLite format 3", 16};
constexpr std::size_t kPageSizeAt = 16;

// SQLite writes whole pages. It reads a page that is cut short as though it went on in zeros, and so would
// give back changed values, or none, without a word.
void CheckSize(const std::string& path) {
    std::error_code absent;
    const std::uintmax_t size = fs::file_size(path, absent);
    // SQLite takes a few bytes for a new store, and would write over them.
    if (absent || size == 0) return;
    if (size < kHeaderBytes)
        throw PrefsFile::Error{PrefsFile::Error::Kind::Damaged,
                               fmt::format("{} bytes, shorter than the header", size)};
    std::array<char, kHeaderBytes> header{};
    std::ifstream{path, std::ios::binary}.read(header.data(), header.size());
    // What is not a database at all, SQLite names.
    if (std::string_view{header.data(), kSignature.size()} != kSignature) return;
    const unsigned stated = static_cast<unsigned char>(header[kPageSizeAt]) << 8 |
                            static_cast<unsigned char>(header[kPageSizeAt + 1]);
    // A page of 64 KiB is written as 1.
    const std::uintmax_t page = stated == 1 ? 65'536 : stated;
    if (page > 0 && size % page != 0)
        throw PrefsFile::Error{
            PrefsFile::Error::Kind::Damaged,
            fmt::format("{} bytes, not a whole number of its {}-byte pages: it was cut short", size, page)};
}

}  // namespace

PrefsFile::PrefsFile(const std::string& path, Fresh) : database_(nullptr, sqlite3_close) {
    CheckSize(path);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    database_.reset(database);
    Check(result);
}

PrefsFile::PrefsFile(const std::string& path, bool mayBegin) : PrefsFile(path, Fresh{}) {
    // Until the file is known to be ours, closing it must not write what another program left in its
    // journal into it.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (!CheckOwnership() && !mayBegin) throw Error{Error::Kind::Damaged, "it holds no saved game"};
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // NORMAL survives any crash of the process without waiting for the disk in the middle of a frame.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(kTable);
}

void PrefsFile::WriteCopy(const std::string& path, const Values& values) {
    PrefsFile copy{path, Fresh{}};
    copy.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    copy.Execute(kTable);
    Keys everything;
    for (std::size_t type = 0; type < values.size(); ++type) {
        for (const auto& [name, value] : values[type]) everything.emplace(type, name);
    }
    copy.Write(values, everything);
}

bool PrefsFile::CheckOwnership() {
    constexpr std::string_view kColumns = "name type value";
    std::vector<std::string> others;
    // Indexes and triggers belong to tables, and SQLite keeps tables of its own.
    for (Statement row{*this,
                       "SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view')"
                       " AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"};
         row.Step();) {
        if (row.Text(0) != "table" || row.Text(1) != "prefs")
            others.push_back(row.Text(0) + " " + row.Text(1));
    }
    std::string columns;
    for (Statement column{*this, "SELECT name FROM pragma_table_info('prefs')"}; column.Step();)
        columns += (columns.empty() ? "" : " ") + column.Text(0);
    if (!columns.empty() && columns != kColumns) others.push_back("a table prefs of columns " + columns);
    if (others.empty()) return !columns.empty();
    constexpr std::size_t kNamed = 3;
    std::string named;
    for (std::size_t i = 0; i < std::min(others.size(), kNamed); ++i) named += (i ? ", " : "") + others[i];
    if (others.size() > kNamed) named += fmt::format(" and {} more", others.size() - kNamed);
    throw Error{Error::Kind::Foreign, "it holds " + named};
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
