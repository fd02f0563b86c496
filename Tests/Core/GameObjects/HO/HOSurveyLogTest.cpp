// The survey's answer log as a tester leaves it: each test plays the survey
// game in a child process (this program run again for the same test) whose
// working folder is a temporary folder, then reads what landed there. Real
// clicks answer the dialog; the lines are read back column by column.

#include "Tests/Core/GameObjects/HO/HOSurveyWorld.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOSurvey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace projecttest {
namespace {

// "<scenario>|<working folder>|<notes folder>" in the child's environment.
constexpr const char kSurveyChildVariable[] = "ZK_HOSURVEY_CHILD";

struct SSurveyChild {
    std::string scenario;
    std::string work;
    std::string notes;
};

std::optional<SSurveyChild> SurveyChildRole() {
    const char* text = std::getenv(kSurveyChildVariable);
    if (!text) return std::nullopt;
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, '|');) parts.push_back(part);
    if (parts.size() != 3) return std::nullopt;
    return SSurveyChild{parts[0], parts[1], parts[2]};
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs this test again as a child with the scenario; its exit status, or -1.
int RunSurveyChild(const std::string& scenario, const std::string& work, const std::string& notes) {
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) return -1;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> argText{program,
                                     std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name()};
    std::vector<std::string> envText;
    for (char** entry = environ; *entry; ++entry) envText.emplace_back(*entry);
    envText.push_back(std::string(kSurveyChildVariable) + "=" + scenario + "|" + work + "|" + notes);
    std::vector<char*> argv, envp;
    for (std::string& text : argText) argv.push_back(text.data());
    argv.push_back(nullptr);
    for (std::string& text : envText) envp.push_back(text.data());
    envp.push_back(nullptr);
    const std::string output = notes + "/child.txt";
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The folders of one run: the child's working folder and its notes, side by
// side in a temporary folder.
struct SSurveyRun {
    ZarnelTest::TempFolder root{"zarnel-survey"};
    std::string work = root.Path("work");
    std::string notes = root.Path("notes");
    SSurveyRun() {
        std::filesystem::create_directory(work);
        std::filesystem::create_directory(notes);
    }
    std::string ChildOutput() const { return ReadText(notes + "/child.txt"); }
};

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start) + " (no line end)");
    return lines;
}

// The fields of a semicolon line; a quoted field loses its quotes and its
// doubled quotes become one.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The child's side: in its working folder, the hidden-object room entered
// from the hub; answers are given with the dialog's buttons.
class SurveyChildGame {
public:
    SurveyChildGame(const SSurveyChild& role, const SSurveyGameSetup& setup) : m_Role(role), m_Setup(setup) {}

    bool EnterWorkingFolder() const { return ::chdir(m_Role.work.c_str()) == 0; }
    std::unique_ptr<SurveyGame> Start() const { return std::make_unique<SurveyGame>(m_Setup); }
    void Note(const std::string& name, const std::string& text) const { WriteText(m_Role.notes + "/" + name, text); }

private:
    SSurveyChild m_Role;
    SSurveyGameSetup m_Setup;
};

// Without the capabilities that pass over file permissions, a folder of mode
// 0555 is closed even to the super-user.
bool DropFilePermissionOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const uint32_t dropped = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    data[0].effective &= ~dropped;
    return syscall(SYS_capset, &header, data) == 0;
}

const char* const kSurveyFun = "Fun";
const char* const kSurveyNotFun = "Not \"fun\"";

// --- Answers ---

// Two answers: after two clicks beside the items, a click on "Cup"Blue" and
// one on "Thing0" (the dialog follows the last), answered "Fun"; then
// "Cup"Blue" again, answered 'Not "fun"'.
void PlayTwoAnswers(const SSurveyChild& role) {
    SurveyChildGame child(role, SurveySetup(5, 5, true));
    ASSERT_TRUE(child.EnterWorkingFolder());
    std::unique_ptr<SurveyGame> game = child.Start();
    auto survey = game->Survey();
    ASSERT_TRUE(survey && survey->IsConnectedToHud());
    // The room's clock runs while the player is in it: entered a second
    // time it is past 0.
    ASSERT_TRUE(game->Enter("Room"));
    game->Frames(10);
    ASSERT_TRUE(game->Enter("Hub"));
    ASSERT_TRUE(game->Enter("Room"));
    auto cup = game->In<zk::CHOItemBase>("Cup\"Blue");
    auto thing = game->In<zk::CHOItemBase>("Thing0");
    ASSERT_TRUE(cup && thing && cup->IsItemActive() && thing->IsItemActive());
    child.Note("path", survey->GetLogFilePath());

    game->Click(kSurveyFloor);
    game->Click(kSurveyFloor);
    game->Click(SurveyGame::Middle(*cup));
    game->Click(SurveyGame::Middle(*thing));
    EXPECT_TRUE(survey->IsVisibleLocal());
    EXPECT_FALSE(cup->IsItemFound() || thing->IsItemFound()) << "no pick while the dialog shows";
    game->ClickOn(kSurveyFun);
    EXPECT_TRUE(thing->IsItemFound());
    EXPECT_FALSE(cup->IsItemFound());
    EXPECT_FALSE(survey->IsVisibleLocal());

    game->Frames(10);
    game->Click(SurveyGame::Middle(*cup));
    EXPECT_FALSE(cup->IsItemFound());
    game->ClickOn(kSurveyNotFun);
    EXPECT_TRUE(cup->IsItemFound());
    EXPECT_FALSE(survey->IsVisibleLocal());
}

TEST(HOSurveyAnswers, RealAnswersAreAppendedWithTimingsAndTheClicksSinceTheLastAnswer) {
    if (std::optional<SSurveyChild> role = SurveyChildRole()) return PlayTwoAnswers(*role);
    SSurveyRun run;
    const auto before = static_cast<long long>(std::time(nullptr));
    ASSERT_EQ(RunSurveyChild("answers", run.work, run.notes), 0) << run.ChildOutput();
    const auto after = static_cast<long long>(std::time(nullptr));

    const std::vector<std::string> files = FolderEntries(run.work);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], ReadText(run.notes + "/path")) << "the survey's own path, relative to the working folder";
    std::smatch name;
    ASSERT_TRUE(std::regex_match(files[0], name, std::regex("SL_project_([0-9]+)\\.csv"))) << files[0];
    const long long started = std::stoll(name[1]);
    EXPECT_GE(started, before);
    EXPECT_LE(started, after);

    const std::string text = ReadText(run.work + "/" + files[0]);
    EXPECT_NE(text.find("\"Cup\"\"Blue\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Not \"\"fun\"\"\""), std::string::npos) << text;
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 2u) << text;
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) rows.push_back(SplitFields(line));
    for (const auto& row : rows) ASSERT_EQ(row.size(), 7u) << text;

    const std::vector<std::string> items = {"Thing0", "Cup\"Blue"};
    const std::vector<std::string> buttons = {kSurveyFun, kSurveyNotFun};
    // Entering starts the count at 1; every left click the input reports
    // adds one after the clicked widget has had it, so an answer's own click
    // is counted after its line, into the count that restarted at 0. A line
    // holds the count less one: the clicks since the previous answer. Four
    // clicks before the first answer (two beside, two items), one before
    // the second (an item).
    const std::vector<int> clicks = {1 + 4 - 1, 1 + 1 - 1};
    double previousTime = 0.0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto& row = rows[i];
        const long long seconds = std::stoll(row[0]);
        EXPECT_GE(seconds, started);
        EXPECT_LE(seconds, after);
        const double time = std::stod(row[1]);
        const double since = std::stod(row[2]);
        EXPECT_GT(since, 0.0);
        if (i == 0) EXPECT_LT(since, time) << "measured from the last entry into the room";
        if (i > 0) EXPECT_NEAR(since, time - previousTime, 1e-5) << "measured from the previous answer";
        previousTime = time;
        EXPECT_EQ(row[3], "room.morlmap");
        EXPECT_EQ(row[4], items[i]);
        EXPECT_EQ(row[5], buttons[i]);
        EXPECT_EQ(std::stoi(row[6]), clicks[i]);
    }
}

// --- Names from data ---

// Separators, a climb, quotes, a semicolon, control characters and
// multibyte text, longer than the 25 characters the file name takes.
const char kSurveyDataProjectName[] = "../x/\"Q\";\t\x01" "Caf\xc3\xa9 \xe6\x97\xa5 long name tail";

// One answer about "Cup"Blue"; with linked, the log's name is first taken
// by a link to a file of the notes.
void PlayOneAnswer(const SSurveyChild& role, const SSurveyGameSetup& setup, bool linked = false) {
    SurveyChildGame child(role, setup);
    ASSERT_TRUE(child.EnterWorkingFolder());
    std::unique_ptr<SurveyGame> game = child.Start();
    ASSERT_TRUE(game->Enter("Room"));
    auto survey = game->Survey();
    auto cup = game->In<zk::CHOItemBase>("Cup\"Blue");
    ASSERT_TRUE(survey && cup);
    child.Note("path", survey->GetLogFilePath());
    if (linked) {
        child.Note("target", "");
        ASSERT_EQ(::symlink((role.notes + "/target").c_str(), survey->GetLogFilePath().c_str()), 0);
    }
    LogCapture log;
    game->Click(SurveyGame::Middle(*cup));
    EXPECT_TRUE(survey->IsVisibleLocal());
    game->ClickOn(kSurveyFun);
    EXPECT_TRUE(cup->IsItemFound()) << "picked whether or not the answer was written";
    EXPECT_FALSE(survey->IsVisibleLocal());
    std::string errors;
    for (const std::string& message : log.Messages('e'))
        if (message.find("survey log") != std::string::npos) errors += message + "\n";
    child.Note("errors", errors);
    child.Note("clicks", std::to_string(survey->GetClickCount()));
}

TEST(HOSurveyAnswers, AProjectNameFromDataNamesOneCleanFileInTheWorkingFolder) {
    if (std::optional<SSurveyChild> role = SurveyChildRole()) {
        SSurveyGameSetup setup = SurveySetup(5, 5, true);
        setup.projectName = kSurveyDataProjectName;
        return PlayOneAnswer(*role, setup);
    }
    SSurveyRun run;
    ASSERT_EQ(RunSurveyChild("name", run.work, run.notes), 0) << run.ChildOutput();
    EXPECT_EQ(FolderEntries(run.root.Root()), (std::vector<std::string>{"notes", "work"})) << "nothing beside";
    const std::vector<std::string> files = FolderEntries(run.work);
    ASSERT_EQ(files.size(), 1u);
    // 25 characters: each one outside letters, digits, blank, '-' and '_'
    // is one '_', the multibyte ones too.
    EXPECT_TRUE(std::regex_match(files[0], std::regex("SL____x__Q____Caf_ _ long na_[0-9]+\\.csv"))) << files[0];
    EXPECT_TRUE(std::filesystem::is_regular_file(run.work + "/" + files[0]));
    EXPECT_EQ(SplitLines(ReadText(run.work + "/" + files[0])).size(), 1u);
    EXPECT_EQ(ReadText(run.notes + "/errors"), "");
}

// --- A log that cannot be opened ---

// The working folder closed to new files, or a link already under the
// log's name (a link is never followed).
struct SSurveyRefusedCase {
    const char* scenario;
    bool closed;
    bool linked;
};

void PlayRefusedAnswer(const SSurveyChild& role, const SSurveyRefusedCase& c) {
    if (c.closed) {
        ASSERT_TRUE(DropFilePermissionOverrides());
        const std::string probe = role.work + "/probe";
        const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
        if (file >= 0) ::close(file);
        ASSERT_LT(file, 0) << "the working folder must refuse new files";
    }
    PlayOneAnswer(role, SurveySetup(5, 5, true), c.linked);
}

TEST(HOSurveyAnswers, ALogThatCannotBeOpenedLogsItsPathAndTheItemIsStillPicked) {
    const SSurveyRefusedCase cases[] = {{"closed", true, false}, {"linked", false, true}};
    if (std::optional<SSurveyChild> role = SurveyChildRole()) {
        for (const SSurveyRefusedCase& c : cases)
            if (role->scenario == c.scenario) return PlayRefusedAnswer(*role, c);
        FAIL() << role->scenario;
    }
    for (const SSurveyRefusedCase& c : cases) {
        SCOPED_TRACE(c.scenario);
        SSurveyRun run;
        if (c.closed) ASSERT_EQ(::chmod(run.work.c_str(), 0555), 0);
        const int status = RunSurveyChild(c.scenario, run.work, run.notes);
        ::chmod(run.work.c_str(), 0755);
        ASSERT_EQ(status, 0) << run.ChildOutput();
        const std::string path = ReadText(run.notes + "/path");
        ASSERT_TRUE(std::regex_match(path, std::regex("SL_project_[0-9]+\\.csv"))) << path;
        EXPECT_EQ(FolderEntries(run.work), c.linked ? std::vector<std::string>{path} : std::vector<std::string>{});
        if (c.linked) EXPECT_EQ(ReadText(run.notes + "/target"), "") << "the link's target is untouched";
        const std::vector<std::string> errors = SplitLines(ReadText(run.notes + "/errors"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("Cannot write the survey log '" + path + "': ", 0), 0u) << errors[0];
        // Entering starts at 1; the item and the answer clicks count on, as
        // no line took them.
        EXPECT_EQ(ReadText(run.notes + "/clicks"), "3");
    }
}

}  // namespace
}  // namespace projecttest
