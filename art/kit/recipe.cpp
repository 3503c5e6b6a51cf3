// The main of every baker:  bake_NAME ASSET_FOLDER [PART_OF_A_FILE_NAME]

#include "art/kit/recipe.h"

#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "art/kit/glb_writer.h"

namespace brawn::art {
namespace {

struct Job {
    std::string name;
    std::function<std::string()> bytes;
};

// The list is created on first use, so recipes at namespace scope in other files can register
// before `main`, whatever order those files are initialised in.
std::vector<Job>& Jobs() {
    static std::vector<Job> jobs;
    return jobs;
}

bool Bake(const Job& job, const std::filesystem::path& folder) try {
    // The bytes are made before the file is opened, so a build that throws leaves an earlier file
    // as it was.
    const std::string bytes = job.bytes();
    const std::filesystem::path path = folder / job.name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary};
    // Flushing here brings out a write error while it can still be reported; the stream's
    // destructor would swallow it.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot be written");
    return true;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", job.name, error.what());
    return false;
}

}  // namespace

Recipe::Recipe(std::string name, std::function<Model()> build)
    : Recipe(std::move(name), [build = std::move(build)] { return EncodeGlb(build()); }) {}

Recipe::Recipe(std::string name, std::function<std::string()> bytes) {
    Jobs().push_back({std::move(name), std::move(bytes)});
}

}  // namespace brawn::art

int main(int argc, char** argv) {
    using namespace brawn::art;
    if (argc < 2) {
        fmt::print(stderr, "usage: {} ASSET_FOLDER [PART_OF_A_FILE_NAME]\n", argv[0]);
        return 2;
    }
    // Keeps the names that contain the argument, matching case. This must finish before the
    // workers start, because they read the list without a lock.
    if (argc > 2)
        std::erase_if(Jobs(), [&](const Job& job) { return job.name.find(argv[2]) == job.name.npos; });

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread{[&] {
            // Each `next++` hands out a different index, so no job is baked twice and a slow one
            // holds up only its own worker.
            for (std::size_t i = next++; i < Jobs().size(); i = next++) {
                if (!Bake(Jobs()[i], argv[1])) failed = true;
            }
        }};
    }
    for (std::thread& worker : workers) worker.join();
    return failed ? 1 : 0;
}
