// Console commands that act on the game as a whole: help, game speed,
// saving, levels, language, debug helpers, hierarchy dumps, the screenshot
// generator and leaving the game.

#include "Core/Source/CmdExec.h"
#include "Core/Source/CmdExecProjectBridge.h"

#include "Core/Source/Atlas/IMorlAtlasManager.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/FunctionInfo/FunctionSignature.h"
#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/ScreenshotGenerator/ScreenshotGenerator.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {
namespace {

const char kGameCommandsSource[] = "Core/Source/CmdExecGame";
// The debug helpers "debug" switches as one, and the two "helpers" toggles.
constexpr uint32_t kAllDebugHelpers = 0x1F;
constexpr uint32_t kHelperBits = 0x3;
constexpr uint32_t kHelperToggleBit = 0x2;
constexpr float kFastestGameSpeed = 10.0f;

// Lists the text-callable functions of the class; staticOnly skips member
// functions.
void ListFunctions(const CClassTypeInfo& type, bool staticOnly) {
    int counter = 0;
    for (const std::shared_ptr<CFunctionDef>& function : type.GetFunctions()) {
        if (!function || !(function->GetFlags() & kFunctionTextCallable)) continue;
        if (staticOnly && !function->IsStatic()) continue;
        LogMessage(kGameCommandsSource, __LINE__, "zk::exec::help", 0, "    [%02d] = %s", counter++,
                   FormatFunctionSignature(*function).c_str());
    }
}

ClassTypeInfoPtr FindClassForHelp(const std::string& text) {
    if (ClassTypeInfoPtr type = CRTTISystem::FindType(text, true)) return type;
    for (size_t i = 0; i < CRTTISystem::GetTypeCount(); ++i) {
        ClassTypeInfoPtr type = std::dynamic_pointer_cast<CClassTypeInfo>(CRTTISystem::GetTypeAt(i));
        if (type && type->GetShortName() == text) return type;
    }
    return nullptr;
}

}  // namespace

void exec::help() { help(""); }

void exec::help(const char* classText) {
    const char* function = "zk::exec::help";
    LogMessage(kGameCommandsSource, __LINE__, function, 0, "Zarnel CE v%d.%d.%d in-game console help", 1, 8, 5);
    LogMessage(kGameCommandsSource, __LINE__, function, 0, "    available global commands: ");
    ListFunctions(*exec::GetStaticTypeInfo(), true);
    if (std::shared_ptr<CHierarchyObject> current = GetCurrentHierarchyObject()) {
        LogMessage(kGameCommandsSource, __LINE__, function, 0,
                   "    available commands for object '%s': ", current->GetName().c_str());
        if (ClassTypeInfoPtr type = current->GetClassTypeInfo()) ListFunctions(*type, false);
    }
    const std::string text = classText ? classText : "";
    if (text.empty()) return;
    if (ClassTypeInfoPtr type = FindClassForHelp(text)) {
        LogMessage(kGameCommandsSource, __LINE__, function, 0,
                   "    available static commands for type '%s': ", type->GetName().c_str());
        ListFunctions(*type, true);
    }
}

void exec::achievlog() {
    const char* function = "zk::exec::achievlog";
    std::shared_ptr<CProject> project = GetConsoleProject();
    if (!project) return;
    std::shared_ptr<CProject_Achievements> achievements = project->GetAchievements();
    if (!achievements) {
        LogError(kGameCommandsSource, __LINE__, function, 0, "GetProjectAchievements returned null !");
        return;
    }
    std::shared_ptr<CAchievementContainer> container = achievements->GetContainer();
    if (!container) {
        LogError(kGameCommandsSource, __LINE__, function, 0, "GetContainer returned null !");
        return;
    }
    LogMessage(kGameCommandsSource, __LINE__, function, 0, "Listing achievements : ");
    // A copy: nothing the listing triggers may disturb the container's list.
    const AchievementList listed = container->GetActiveAchievements();
    const int count = static_cast<int>(listed.size());
    for (int i = 0; i < count; ++i) {
        const CAchievement& a = *listed[size_t(i)];
        LogMessage(kGameCommandsSource, __LINE__, function, 0,
                   "  [%02d/%02d] = IsValid = %d , IsCompleted = %d , Progress = %f , Name = %s", i + 1, count,
                   a.IsInitialized() ? 1 : 0, a.IsCompleted() ? 1 : 0, static_cast<double>(a.GetProgress()),
                   a.GetName().c_str());
    }
}

// The help text warns against it; it only says it was called. A console
// line, a screenshot script or a mapped alias must never be a way to bring
// the game down, so no fault follows in any build.
void exec::crashgame() {
    LogError(kGameCommandsSource, __LINE__, "zk::exec::crashgame", 0,
             "crashgame called ! an invalid pointer operation will be executed now !");
}

void exec::mem() {
    LogWarning(kGameCommandsSource, __LINE__, "zk::exec::mem", 0, "Zarnel has not been compiled with mem manager");
}

void exec::setgamespeed(float multiplier) {
    const float speed = std::clamp(multiplier, 0.0f, kFastestGameSpeed);
    std::shared_ptr<CProject> project = GetConsoleProject();
    if (!project) return;
    project->SetGameSpeed(speed);
    LogMessage(kGameCommandsSource, __LINE__, "zk::exec::setgamespeed", 0, "setgamespeed : game speed set to %f",
               static_cast<double>(speed));
}

void exec::getgamespeed() {
    std::shared_ptr<CProject> project = GetConsoleProject();
    if (!project) return;
    LogMessage(kGameCommandsSource, __LINE__, "zk::exec::getgamespeed", 0, "setgamespeed : current game speed is %f",
               static_cast<double>(project->GetGameSpeed()));
}

void exec::sleepandresume() {
    std::shared_ptr<CProject> project = GetConsoleProject();
    if (!project) return;
    LogMessage(kGameCommandsSource, __LINE__, "zk::exec::sleepandresume", 0,
               "sleepandresume: Simulate enter background and resume.");
    SimulateBackgroundAndResume(*project);
}

void exec::savegame() {
    if (std::shared_ptr<CProject> project = GetConsoleProject()) RequestConsoleSave(*project);
}

void exec::map(const char* cheat) {
    const std::string text = cheat ? cheat : "";
    if (text.empty()) return;
    if (std::shared_ptr<CProject> project = GetConsoleProject()) SwitchConsoleMapByCheat(*project, text);
}

void exec::language(const char* languageText) {
    const std::string code = languageText ? languageText : "";
    if (std::shared_ptr<IFileSystem> files = GetFileSystem()) files->SetLanguage(code);
    if (std::shared_ptr<ILocaleSystem> texts = GetLocaleSystem()) texts->LoadDictionaries("");
    if (std::shared_ptr<IMorlAtlasManager> atlases = GetAtlasManager()) atlases->LoadAtlases();
    std::shared_ptr<CHierarchyObject> current = GetCurrentHierarchyObject();
    if (!current) return;
    std::shared_ptr<CHierarchy> hierarchy = HierarchyOf(*current);
    if (!hierarchy) return;
    hierarchy->UnloadResources();
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->FreeUnusedBuffers(true);
    hierarchy->LoadResources();
}

void exec::debug() {
    if (IsDebugHelperEnabled(kAllDebugHelpers))
        ClearDebugHelperFlags(kAllDebugHelpers);
    else
        SetDebugHelperFlags(kAllDebugHelpers);
}

void exec::helpers() {
    if (IsDebugHelperEnabled(kHelperBits))
        ClearDebugHelperFlags(kHelperToggleBit);
    else
        SetDebugHelperFlags(kHelperBits);
}

void exec::exit() {
    IMorl* root = GetConsoleCore();
    QuitApplication(root ? root->GetHost() : nullptr);
}

void exec::savehierarchy() {
    if (std::shared_ptr<CProject> project = GetConsoleProject()) project->CreateHierarchyDumps();
}

void exec::savehierarchy(const char* fileName) {
    if (std::shared_ptr<CProject> project = GetConsoleProject())
        project->CreateHierarchyDump(fileName ? fileName : "", nullptr);
}

void exec::genscrns(const char* scriptFile) { CScreenshotGenerator::Start(scriptFile ? scriptFile : ""); }

}  // namespace zk
