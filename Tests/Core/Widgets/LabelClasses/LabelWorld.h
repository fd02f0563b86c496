#pragma once
// The label tests' world: a temporary game folder with "game.json", a real
// dictionary (spreadsheet XML), DejaVu fonts from the system's font package
// declared in a font script, and a PNG texture; the file system, JSON store
// and locale system over it, the root's fonts from the script, the null
// renderer (which keeps every drawable, so tests read back what would be
// drawn) and a hierarchy with a 2D scene to put labels in. Map files are
// written by the engine's writer and loaded back.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CBaseLabel;
class CConfig;
class CFileSystem;
class CJSONManager;
class ILocaleSystem;
}  // namespace zk

namespace labelclasses {

using namespace zk;

// Fonts of the script: "Default" is DejaVu Sans Mono (every advance the
// same), "Sans" DejaVu Sans; both kFontSize pixels.
constexpr float kFontSize = 20.0f;

// Dictionary keys.
inline const char* const kGreetingKey = "LC_GREETING";  // "Hello"
inline const char* const kLongKey = "LC_LONG";          // six words in three lines of 10 characters
inline const char* const kPercentKey = "LC_PERCENT";    // holds "%s"

class LabelWorld {
public:
    // editorMode: the scene's hierarchy is an editor hierarchy.
    explicit LabelWorld(bool editorMode = false);
    ~LabelWorld();
    LabelWorld(const LabelWorld&) = delete;
    LabelWorld& operator=(const LabelWorld&) = delete;

    // A label made in the scene as a hierarchy makes it (not loaded).
    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const std::shared_ptr<CHierarchy>& in = nullptr) {
        const std::shared_ptr<CHierarchy>& map = in ? in : this->map;
        HierarchyObjectPtr scene = in ? FindScene(in) : this->scene;
        return Cast<T>(map->CreateObject(T::GetStaticTypeInfo(), name, scene));
    }
    // A fresh hierarchy with a 2D scene "Scene"; the caller finalizes it.
    static std::shared_ptr<CHierarchy> NewMap(const std::string& name, bool editorMode = false);
    // Saves the hierarchy as a map file into the game folder; answers the
    // text written.
    std::string Save(const std::shared_ptr<CHierarchy>& from, const std::string& file);
    // Loads a map file of the game folder into a fresh hierarchy (editor
    // mode when asked) whose resources are loaded.
    std::shared_ptr<CHierarchy> Load(const std::string& file, bool editorMode = false);
    // Runs update and pre-render of the hierarchy frames times.
    static void Frames(const std::shared_ptr<CHierarchy>& map, int frames, float step = 1.0f / 60.0f);
    // The advance of one character of the "Default" font.
    float MonoAdvance();
    // Writes a file into the game folder; the file system sees it at once.
    void Write(const std::string& name, const std::string& bytes);

    static HierarchyObjectPtr FindScene(const std::shared_ptr<CHierarchy>& map);
    static HierarchyObjectPtr FindNamed(const std::shared_ptr<CHierarchy>& map, const std::string& name);
    template <class T>
    static std::shared_ptr<T> Cast(const HierarchyObjectPtr& object) {
        CHierarchyObject* held = CHierarchyObject::From(object);
        return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
        return Cast<T>(FindNamed(map, name));
    }

    ZarnelTest::TempFolder folder{"zarnel-label-classes"};
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CJSONManager> json;
    std::shared_ptr<CFileSystem> files;
    std::shared_ptr<ILocaleSystem> locale;
    std::shared_ptr<CHierarchy> map;
    HierarchyObjectPtr scene;

private:
    ZarnelTest::FixedSizeHost m_Host{1024, 768};
    std::vector<std::shared_ptr<CHierarchy>> m_Loaded;
};

// The texts of the label's line drawables, after bringing its layout up to
// date.
std::vector<std::string> LineTexts(CBaseLabel& label);

using ZarnelTest::SetField;

}  // namespace labelclasses
