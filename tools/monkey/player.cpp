/*
 * Starts the playtest binary with its standard input and output on pipes, and speaks with it in
 * lines: a command goes out, one line of JSON comes back. Send writes the whole command before
 * ReadLine waits for the answer, so commands and answers stay in step. A process that dies, falls
 * silent or talks nonsense surfaces as a Crash. Whichever method collects the exit status sets
 * pid_ to -1, which tells the destructor that nothing is left to kill.
 */
#include "monkey/player.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace brawn::monkey {
namespace {

// Even a sanitized build answers the slowest command, a walk of a minute of game time, well inside this.
constexpr int kLongestAnswerMs = 600'000;

void Check(int result, const char* what) {
    if (result != 0) throw std::runtime_error(fmt::format("{}: {}", what, std::strerror(result)));
}

}  // namespace

Player::Player(const std::filesystem::path& binary, const std::vector<std::string>& arguments,
               std::filesystem::path errorFile)
    : errorFile_(std::move(errorFile)) {
    // A write to a process that has died must come back as an error, not end the monkey.
    signal(SIGPIPE, SIG_IGN);
    // Close-on-exec keeps these four descriptors out of the child; the copies that dup2 makes
    // below lose the flag and survive. Did the child inherit the write end of its own input, it
    // would never see end of file when Finish closes ours.
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");

    posix_spawn_file_actions_t actions;
    Check(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> words{binary.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into `words`, which must neither grow nor go away before the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends. With fromChild[1] still open here, a dead child would not
    // show as end of file, and ReadLine would sit out its full timeout.
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    if (spawned != 0) {
        pid_ = -1;
        throw Crash(fmt::format("cannot start {}: {}", binary.string(), std::strerror(spawned)));
    }
}

Player::~Player() {
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

Json Player::Send(const std::string& command) {
    const std::string line = command + "\n";
    // A pipe may take only part of a long line, so the rest is offered again from where it
    // stopped.
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t count = write(input_, line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw Crash("playtest stopped reading its commands");
        written += static_cast<std::size_t>(count);
    }
    const std::string answerText = ReadLine();
    // Parsing without exceptions yields a discarded value on bad JSON. Only the form is judged:
    // {"ok": false} is a proper answer and is returned, {"ok": 1} is a Crash.
    Json answer = Json::parse(answerText, nullptr, false);
    if (answer.is_discarded() || !answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean())
        throw Crash(fmt::format("playtest answered garbage: {}", answerText.substr(0, 200)));
    return answer;
}

std::string Player::ReadLine() {
    for (;;) {
        // One read can bring more than a line. From "a\nb" this returns "a" and keeps "b" for the
        // next call.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        pollfd waiting{output_, POLLIN, 0};
        // The limit is for each wait, so it starts afresh after every chunk that arrives.
        const int ready = poll(&waiting, 1, kLongestAnswerMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) throw Crash(fmt::format("playtest gave no answer in {} s", kLongestAnswerMs / 1000));
        char chunk[1 << 16];
        const ssize_t count = read(output_, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        // End of file means that the child's output is closed, so its status is collected to say
        // how it ended.
        if (count <= 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
            throw Crash(fmt::format("playtest {} without answering", Ending(status)));
        }
        pending_.append(chunk, static_cast<std::size_t>(count));
    }
}

void Player::Finish() {
    // End of file on its input is the child's signal to stop. A child that answered every command
    // but then exits with code 1 still counts as a Crash.
    close(std::exchange(input_, -1));
    int status = 0;
    waitpid(std::exchange(pid_, -1), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Crash(fmt::format("playtest {}", Ending(status)));
}

std::string Player::Ending(int status) const {
    if (WIFSIGNALED(status)) return fmt::format("was killed by signal {}", WTERMSIG(status));
    if (WIFEXITED(status)) return fmt::format("exited with code {}", WEXITSTATUS(status));
    return "ended";
}

std::string Player::Errors() const {
    std::ifstream file{errorFile_};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace brawn::monkey
