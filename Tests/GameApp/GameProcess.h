#pragma once
// Runs the game's executable as a player would: a copy of it in a game
// folder of its own (its option file, "game.json" and "Game/" beside it),
// started from another working folder with an environment of the test's
// choosing, its log written to standard output and collected (standard
// error with it, or apart when the caller names a file for it).

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace HostTest {

struct GameRun {
    int exitCode = -1;  // -1 when it did not end normally (killed, timed out)
    std::string log;
    std::string errors;  // standard error, when it was kept apart
};

class GameProcess {
public:
    // Starts the program; `set` replaces or adds environment variables.
    GameProcess(const std::string& program, const std::string& workingFolder, const std::string& logPath,
                const std::vector<std::pair<std::string, std::string>>& set, const std::string& errorPath = {});
    ~GameProcess();
    bool Started() const { return m_Pid > 0; }
    pid_t Pid() const { return m_Pid; }
    void Signal(int signal) const;
    // Whether the program has ended (its status is kept for Finish).
    bool HasEnded();
    // Waits for the end (killing it after the time) and collects the log.
    GameRun Finish(int timeoutMs);
    std::string Log() const;

private:
    pid_t m_Pid = -1;
    std::string m_LogPath;
    std::string m_ErrorPath;
    int m_ExitCode = -1;
    bool m_Finished = false;
    bool m_Ended = false;
    int m_Status = 0;
};

// Runs to the end (once more when the leak checker itself crashed at the end).
GameRun RunGame(const std::string& program, const std::string& workingFolder, const std::string& logPath,
                const std::vector<std::pair<std::string, std::string>>& set, int timeoutMs = 120000,
                const std::string& errorPath = {});

// The messages of the log's lines ("[time]:K:level: message"), with their
// kind letter ('E', 'W', 'I', 'D').
struct LogLine {
    char kind = ' ';
    std::string message;
};
std::vector<LogLine> ParseLog(const std::string& log);

}  // namespace HostTest
