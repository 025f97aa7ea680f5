/*
 * Starts a driver program as a child process on the test's data folder and checks what the server
 * still holds after the child was killed or its files were damaged. Drive feeds a script through
 * one pipe and reads JSON answers from another; KillTest::play reads a run to its end, while the
 * test itself cuts the runs of its first half short. Both halves then call expectProgressKept,
 * which restarts the test's own server and compares it with the player id noted after the first
 * run. That first run must therefore come before everything else.
 */
#include "base/Text.h"
#include "endurance/Endurance.h"
#include "server/Server.h"
#include "support/BackendTest.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; the child inherits the test's environment through
// it.
extern char** environ;

namespace ombrix {

namespace {

constexpr auto USA = "6473924464345088";
// A lower bound in the checks, since the random play may add to it.
constexpr int STARTING_XP = 5;
constexpr auto EMAIL = "ada@example.com";

/// The driver in a process of its own, on the test's data folder, reading a whole script at once.
class Drive {
public:
    // The script is written before any answer is read, so it has to fit into the pipe: the longest
    // one here, 7 bytes of "wait 0" and 40 lines of 9 bytes, is 367 bytes.
    Drive(const std::filesystem::path& data, std::uint64_t seed, const std::string& script)
    {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The child must not keep the writing end of its own input, or it would never see that
        // input end.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);

        // The driver is expected beside the test binary, whatever the working directory is.
        const auto program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ombrix-drive").string();
        const auto folder = data.string();
        const auto chance = std::to_string(seed);
        std::vector<std::string> words { program, "--data", folder, "--profile", "ada", "--device", "android", "--seed",
            chance };
        // These point into the strings of `words`, which must stay unchanged until the spawn; the
        // list ends with a null, as argv has to.
        std::vector<char*> arguments;
        for (auto& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With a copy of output[1] left open here, reading the answers would never reach an end
        // after the child's death.
        close(input[0]);
        close(output[1]);
        if (spawned != 0)
            throw std::runtime_error("cannot start " + program);

        std::ignore = write(input[1], script.data(), script.size());
        close(input[1]);
        _answers = fdopen(output[0], "r");
    }

    ~Drive()
    {
        // Only a child not yet waited for is killed. After wait() the pid is 0, and a signal to 0
        // would go to the test's own process group.
        if (_pid > 0)
            kill(SIGKILL);
        std::fclose(_answers);
    }

    /// The next answer; null at the end.
    std::optional<Json> answer()
    {
        char* line = nullptr;
        std::size_t size = 0;
        const auto length = getline(&line, &size, _answers);
        // The length is -1 at the end of the output. A line that does not parse gives null as
        // well.
        std::optional<Json> parsed = length > 0 ? parseJson(std::string_view(line, length)) : std::nullopt;
        std::free(line);
        return parsed;
    }

    /// The exit status, or the number of the signal that ended it, negated.
    int kill(int signal = SIGKILL)
    {
        ::kill(_pid, signal);
        // Until it is waited for, an ended child keeps its pid, so the signal cannot hit another
        // process.
        return wait();
    }

    // Blocks until the child ends, and clears the pid so that the destructor leaves it alone. An
    // exit with 0 gives 0, a SIGKILL gives -9.
    int wait()
    {
        int status = 0;
        waitpid(std::exchange(_pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t _pid = 0;
    FILE* _answers = nullptr;
};

std::string repeated(const std::string& line, int count)
{
    std::string script;
    for (int i = 0; i < count; ++i)
        script += line + "\n";
    return script;
}

/// The game killed at random moments while it plays, then its stored files spoilt one by one. It starts every time,
/// and the server keeps the player's account and progress.
class KillTest : public BackendTest {
protected:
    /// Runs a whole script, which must succeed, and gives its last answer.
    Json play(std::uint64_t seed, const std::string& script)
    {
        Drive drive(directory.path(), seed, script);
        Json last;
        // Reading to the end comes before the wait, as a child blocked on a full pipe would never
        // exit.
        while (const auto answer = drive.answer()) {
            last = *answer;
            EXPECT_TRUE(flagAt(last, "ok")) << toJsonText(last);
        }
        EXPECT_EQ(drive.wait(), 0) << "the driver's exit, after " << toJsonText(last);
        return last;
    }

    void expectProgressKept(const std::string& after)
    {
        backend.restartServer();
        auto& server = backend.server();
        const auto owner = server.addresses.ownerOf(server::Address::email(EMAIL).value());
        ASSERT_TRUE(owner) << "the account is gone after " << after;
        EXPECT_EQ(owner->text(), _player) << after;
        EXPECT_GE(server.customModels.xpOf(*owner, USA), STARTING_XP) << after;
    }

    // The id from before the kills; a fresh account under the same address would not match it.
    std::string _player;
};

TEST_F(KillTest, StartsAfterAnyKillOrSpoiltFileAndKeepsTheProgress)
{
    play(1, std::string("player ada {\"destination\": {\"") + USA + "\": " + std::to_string(STARTING_XP) + "}}\n");
    backend.restartServer();
    _player = backend.server().addresses.ownerOf(server::Address::email(EMAIL).value()).value().text();

    const int kills = endurance("OMBRIX_KILLS", 12);
    // Draws both the kill points and the garbage bytes, so one seed repeats both.
    std::mt19937_64 chance(endurance("OMBRIX_KILL_SEED", 1));
    constexpr int COMMANDS = 40;
    for (int kill = 1; kill <= kills; ++kill) {
        const auto answers = std::uniform_int_distribution(1, COMMANDS)(chance);
        // Every run has a seed of its own: with 12 kills, 1 for the first run, 2 to 13 here, 14
        // for the run after them, and 15 onwards for the spoilt files.
        Drive drive(
            directory.path(), static_cast<std::uint64_t>(kill) + 1, "wait 0\n" + repeated("monkey 4", COMMANDS));
        for (int read = 0; read < answers; ++read) {
            const auto answer = drive.answer();
            ASSERT_TRUE(answer && flagAt(*answer, "ok"))
                << "run " << kill << ", answer " << read << ": " << toJsonText(answer.value_or(Json()));
        }
        // The child has the whole script already and plays on while its answers are read, so the
        // kill can land in the middle of a later command.
        drive.kill();
    }
    play(kills + 2, "wait 3000\nscreen\n");
    expectProgressKept("the kills");

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory.path() / "profiles" / "ada"))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    // Directory order is unspecified; sorting gives each file the same seeds and garbage in a
    // repeated run.
    std::ranges::sort(files);

    std::uint64_t seed = kills + 3;
    for (const auto& file : files) {
        std::string original;
        {
            std::ifstream in(file, std::ios::binary);
            original.assign(std::istreambuf_iterator<char>(in), {});
        }
        // At least 64 bytes, so that an empty file is spoilt too. A file of 10 bytes is tried with
        // its first 5, then with 64 random ones.
        std::string garbage(std::max<std::size_t>(original.size(), 64), '\0');
        std::ranges::generate(garbage, [&] { return static_cast<char>(chance()); });
        for (const auto& spoilt : { original.substr(0, original.size() / 2), garbage }) {
            // The temporary stream closes at the end of the statement, so the bytes are in the
            // file before the driver starts.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << spoilt;
            const auto last = play(seed++, "wait 3000\nscreen\n");
            EXPECT_FALSE(textAt(last, "screen").empty()) << file.filename() << ": " << toJsonText(last);
            expectProgressKept(file.filename().string());
            // Put back so that the next damage is tested alone.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
        }
    }
    std::cout << kills << " kills, " << files.size() << " files spoilt in two ways\n";
}

}

}
