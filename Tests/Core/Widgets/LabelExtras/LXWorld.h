#pragma once
// The label tests' world: an engine root of its own (started for the editor
// when asked), a temporary game folder with the DejaVu fonts declared in a
// font script, a real dictionary (spreadsheet XML) and "game.json", the file
// system, JSON store and locale system over it, and the null renderer. Maps
// are written by the engine's hierarchy writer and loaded back, below a
// project hierarchy when the test wants one.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Services/HostDescription.h"
#include "Tests/Support/Core/EngineRoot.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/BaseHost.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CConfig;
class CFileSystem;
class CMorl;
class CProject;
class IGfxText2D;
}  // namespace zk

namespace labelextras {

using namespace zk;

// Fonts of the font script: DejaVu Sans Mono and DejaVu Sans at 20 pixels.
inline constexpr const char* kMonoFont = "Mono";
inline constexpr const char* kSansFont = "Sans";

struct LXWorldSetup {
    bool editor = false;  // the engine runs as the editor
    const char* deviceProfile = "windows";
    // Extra dictionary rows (key, text) after the world's own.
    std::vector<std::pair<std::string, std::string>> dictionary;
    std::string gameJson = "{}";
};

class LXWorld {
public:
    explicit LXWorld(const LXWorldSetup& setup = LXWorldSetup());
    ~LXWorld();
    LXWorld(const LXWorld&) = delete;
    LXWorld& operator=(const LXWorld&) = delete;

    CMorl& Root() { return m_Engine->Root(); }
    // A project object (version "1.0") in a hierarchy of its own.
    std::shared_ptr<CProject> MakeProject(const std::string& version = "1.0");
    // A fresh map hierarchy with a 2D scene "Scene" under its root; owned
    // by the project when one is given.
    std::shared_ptr<CHierarchy> NewMap(const std::shared_ptr<CProject>& project = nullptr);
    // The map saved as a file by the engine's writer and loaded into a new
    // hierarchy (owned by the project when given), finished loading.
    std::shared_ptr<CHierarchy> SaveAndLoad(const std::shared_ptr<CHierarchy>& map, const std::string& fileName,
                                            const std::shared_ptr<CProject>& project = nullptr);
    // Every hierarchy made here is finalised when the world ends.
    void Keep(const std::shared_ptr<CHierarchy>& hierarchy) { m_Hierarchies.push_back(hierarchy); }

    ZarnelTest::TempFolder folder{"zarnel-label-extras"};

private:
    BaseHost<> m_Host;
    HostDescription m_Description;
    std::unique_ptr<ZarnelTest::EngineRoot> m_Engine;
    std::shared_ptr<CConfig> m_Config;
    std::shared_ptr<CFileSystem> m_Files;
    std::vector<std::shared_ptr<CHierarchy>> m_Hierarchies;
};

// The scene of a map made by NewMap or loaded by SaveAndLoad.
HierarchyObjectPtr SceneOf(const std::shared_ptr<CHierarchy>& map);

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

// An object of the class made in the map's scene as the editor's tools make
// one (not loaded).
template <class T>
std::shared_ptr<T> AddTo(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
    return As<T>(map->CreateObject(T::GetStaticTypeInfo(), name, SceneOf(map)));
}

// The object of the name anywhere in the map, as the class.
template <class T>
std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
    HierarchyObjectPtr scene = SceneOf(map);
    return scene ? As<T>(scene->FindChild(name)) : nullptr;
}

using ZarnelTest::SetField;

// The texts of the drawables, in line order.
std::vector<std::string> LineTexts(const std::vector<std::shared_ptr<IGfxText2D>>& lines);

}  // namespace labelextras
