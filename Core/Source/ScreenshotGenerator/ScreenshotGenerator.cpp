#include "Core/Source/ScreenshotGenerator/ScreenshotGenerator.h"

#include "Core/Source/CmdExec.h"
#include "Core/Source/CmdExecProjectBridge.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ScreenshotGenerator/ScreenshotWriter.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>

namespace zk {
namespace {

const char kScreenshotSource[] = "Core/Source/ScreenshotGenerator/ScreenshotGenerator";
// Function keys F13 to F24 map to the key codes 94 to 105.
constexpr int kFirstFunctionKey = 13;
constexpr int kLastFunctionKey = 24;
constexpr int kKeyCodeOffset = 81;
// A script's player plays on this difficulty.
constexpr int32_t kScriptDifficulty = 3;

struct SScriptState {
    std::deque<std::string> tokens;
    bool running = false;
    std::weak_ptr<CScreenshotGenerator> instance;
    // A shot asked for: taken once the next frame has been rendered.
    bool shotPending = false;
    int shotsTaken = 0;
};

SScriptState& State() {
    static SScriptState state;
    return state;
}

void Say(const std::string& text) {
    LogWarning(kScreenshotSource, __LINE__, "zk::CScreenshotGenerator", 0, "%s", text.c_str());
}

// The argument of the command at the front; false (and the script ends)
// when the script stops before it.
bool TakeArgument(const std::string& command, std::string& out) {
    SScriptState& state = State();
    if (state.tokens.empty()) {
        LogError(kScreenshotSource, __LINE__, "zk::CScreenshotGenerator::ExecuteNextCommand", 0,
                 "Screenshot script ends before the argument of '%s'; the script ends here.", command.c_str());
        return false;
    }
    out = state.tokens.front();
    state.tokens.pop_front();
    return true;
}

void Goto(const std::string& cheat) {
    // A quote would end the quoted word and add words of its own to the
    // console line.
    if (cheat.find('"') != std::string::npos) {
        LogError(kScreenshotSource, __LINE__, "zk::CScreenshotGenerator::ExecuteNextCommand", 0,
                 "Screenshot script: a level name with a quote is refused");
        return;
    }
    ExecuteConsoleLine("map \"" + cheat + "\"", GetCurrentProject());
    Say("Switching map by cheat: " + cheat);
}

void Press(const std::string& name) {
    const int code = ScreenshotKeyCode(name);
    std::shared_ptr<CScreenshotGenerator> generator = State().instance.lock();
    if (code < 0 || !generator) return;
    if (std::shared_ptr<CHierarchy> hierarchy = HierarchyOf(*generator)) hierarchy->DispatchKey(code, false);
    Say("Virtually pressing key: " + name);
}

void Wait(const std::string& time) {
    if (std::shared_ptr<CScreenshotGenerator> generator = State().instance.lock()) {
        char* end = nullptr;
        double seconds = std::strtod(time.c_str(), &end);
        if (end == time.c_str()) seconds = 1.0;
        generator->OverrideCountdown(std::min(static_cast<float>(seconds), CScreenshotGenerator::kLongestWait));
    }
    Say("Waiting " + time + " second/s");
}

}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(CScreenshotGenerator, CHierarchyObject, 0)

CScreenshotGenerator::~CScreenshotGenerator() = default;

std::vector<std::string> SplitScreenshotScript(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    std::vector<std::string> tokens;
    if (first == std::string::npos) return tokens;
    const std::string trimmed = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    size_t at = 0;
    while (at <= trimmed.size()) {
        const size_t cut = trimmed.find_first_of(" \r\n", at);
        const std::string piece = trimmed.substr(at, cut == std::string::npos ? std::string::npos : cut - at);
        if (!piece.empty()) tokens.push_back(piece);
        if (cut == std::string::npos) break;
        at = cut + 1;
    }
    return tokens;
}

int ScreenshotKeyCode(const std::string& name) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.size() < 2 || upper[0] != 'F') return -1;
    const std::string rest = upper.substr(1);
    const bool hex = rest.rfind("0X", 0) == 0;
    const char* digits = rest.c_str() + (hex ? 2 : 0);
    if (!*digits) return -1;
    char* end = nullptr;
    const long n = std::strtol(digits, &end, hex ? 16 : 10);
    if (*end || n < kFirstFunctionKey || n > kLastFunctionKey) return -1;
    return static_cast<int>(n) + kKeyCodeOffset;
}

void CScreenshotGenerator::Start(const std::string& scriptFile) {
    const char* function = "zk::CScreenshotGenerator::Start";
    LogMessage(kScreenshotSource, __LINE__, function, 0, "Starting screenshot generation...");
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = files ? files->ReadStream(scriptFile) : nullptr;
    if (!reader) {
        LogError(kScreenshotSource, __LINE__, function, 0, "%s",
                 ("Can't open " + scriptFile + " for reading!").c_str());
        return;
    }
    LogMessage(kScreenshotSource, __LINE__, function, 0, "%s", ("Found file " + scriptFile + ". Parsing...").c_str());
    if (std::shared_ptr<CProfileManager> profiles = CProfileManager::GetInstance())
        if (std::shared_ptr<IProfile> profile = profiles->GetActiveProfile()) profile->SetDifficulty(kScriptDifficulty);
    for (std::string& token : SplitScreenshotScript(reader->ReadAll())) State().tokens.push_back(std::move(token));
    ExecuteNextCommand();
    State().running = true;
}

void CScreenshotGenerator::ExecuteNextCommand() {
    SScriptState& state = State();
    if (state.tokens.empty()) return;
    const std::string command = state.tokens.front();
    state.tokens.pop_front();
    std::string argument;
    if (command == "goto") {
        if (!TakeArgument(command, argument)) return;
        Goto(argument);
    } else if (command == "press") {
        if (!TakeArgument(command, argument)) return;
        Press(argument);
    } else if (command == "wait") {
        if (!TakeArgument(command, argument)) return;
        Wait(argument);
    } else if (command == "snap") {
        state.shotPending = true;
        Say("Taking screenshot!");
    } else {
        // The next token is tried on the next turn: a stray word stalls nothing.
        LogWarning(kScreenshotSource, __LINE__, "zk::CScreenshotGenerator::ExecuteNextCommand", 0, "%s",
                   ("Screenshot script: '" + command + "' is no command, skipped").c_str());
    }
}

void CScreenshotGenerator::Update(float frameTime) {
    CHierarchyObject::Update(frameTime);
    SScriptState& state = State();
    // The frame rendered since the shot was asked for is on the screen now.
    if (state.shotPending) {
        state.shotPending = false;
        WriteScreenshot(GetScreenshotFolder(), state.shotsTaken++);
    }
    if (!state.running) return;
    if (state.tokens.empty()) {
        ExecuteConsoleLine("exit", GetCurrentProject());
        return;
    }
    if (m_Countdown > 0.0f) {
        m_Countdown -= frameTime;
        return;
    }
    m_Countdown = kCommandPause;
    ExecuteNextCommand();
}

void CScreenshotGenerator::EnterLocation() {
    CHierarchyObject::EnterLocation();
    if (State().running) return;
    std::shared_ptr<CProject> project = GetCurrentProject();
    if (project && IsConsoleAutomaticRun(*project)) Start(kDefaultScript);
}

void CScreenshotGenerator::OnLoad() {
    CHierarchyObject::OnLoad();
    State().instance = rtti_pointer_cast<CScreenshotGenerator>(GetSelf());
    m_Countdown = 1.0f;
}

bool CScreenshotGenerator::IsRunning() { return State().running; }

size_t CScreenshotGenerator::GetPendingTokenCount() { return State().tokens.size(); }

std::string CScreenshotGenerator::GetScreenshotFolder() {
    std::vector<std::string> roots;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files || !files->GetRootPaths(roots) || roots.empty()) return "screenshots";
    return roots.front() + "/screenshots";
}

void CScreenshotGenerator::Reset() { State() = SScriptState(); }

}  // namespace zk
