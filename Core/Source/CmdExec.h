#pragma once
// Classes: CSoundExec, CRendererExec
// The developer console of the engine root: the command classes "sound" and
// "renderer", the console context the commands share (the project the last
// line ran for) and the entry that runs one console line for a project.
// The "exec" and "rtti" classes are declared with the command line itself
// (Core/Source/RTTI/Console/ExecCommands.h); their table is installed here.

#include "Include/RTTI/ClassRegistration.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchy;
class CHierarchyObject;
class CProject;
class IMorl;

class CSoundExec : public CRttiClass {
    ZK_RTTI_CLASS(CSoundExec)

public:
    // The console's own key among the mute requests.
    static constexpr uint32_t kConsoleMuteKey = 0xDEADBEEF;

    static void mute();
    static void mute(float fadeTime);
    static void unmute();
    static void unmute(float fadeTime);
    static void reloadsounds();
    static void logsounds();
    static void logsounds(bool enable);
    static void logwork();
    static void logwork(bool enable);
    static void loaddata();
    static void unloaddata();
    static void setfilter(std::string filter);
};

class CRendererExec : public CRttiClass {
    ZK_RTTI_CLASS(CRendererExec)

public:
    static void Switch(std::string rendererName);
    static void reset();
    static void setgldebuglevel(uint32_t level);
    static void vsync();
    static void logtextures();
    static void gammacorrection(float gamma);
    static void forcevbcommitmode(bool enable);
    static void forceibcommitmode(bool enable);
};

// The renderer's GL error level lives in the renderer library, which the
// core does not link: the program that links it installs the setter here
// ("renderer::setgldebuglevel" does nothing until then).
using GlErrorLevelSetter = void (*)(int level);
void SetGlErrorLevelSetter(GlErrorLevelSetter setter);

// Runs one console line for the project; the project becomes the console
// project the commands act on. Without a project nothing runs.
void ExecuteConsoleLine(const std::string& line, const std::shared_ptr<CProject>& project);

// The project of the last console line, while it lives; else the project
// that runs the command line itself (CProject::ExecuteCommandLine).
std::shared_ptr<CProject> GetConsoleProject();
void SetConsoleProject(const std::shared_ptr<CProject>& project);

// The engine root the commands act for: the console project's, reached
// through the project's hierarchy; null without a console project.
IMorl* GetConsoleCore();

// The console's current object when it is a hierarchy object, else empty.
std::shared_ptr<CHierarchyObject> GetCurrentHierarchyObject();
// The root object of the console project's current map, or empty.
std::shared_ptr<CHierarchyObject> GetConsoleDefaultObject();
// The map hierarchy that holds the object (empty for a loose object).
std::shared_ptr<CHierarchy> HierarchyOf(CHierarchyObject& object);

// The one-argument "create": the object gets the name "_NEW_DYNAMIC_OBJECT_".
void CreateWithDefaultName(const char* className);

// Installs the console's command tables; the engine root calls it before
// it registers the reflected classes (a second call changes nothing).
void InstallConsoleCommands();

}  // namespace zk
