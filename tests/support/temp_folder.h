#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace brawn {

/// A new, empty folder that is removed with all it holds.
struct TempFolder {
    std::string path = (std::filesystem::temp_directory_path() / "brawn-test-XXXXXX").string();

    TempFolder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace brawn
