#pragma once
// The edit box's world: a temporary game folder with game.json, a real
// dictionary, DejaVu Sans and DejaVu Sans Mono declared in a font script,
// mounted as the engine's data; the null renderer over it; and a map written
// by the engine's writer and loaded again: the dialogs "Lower" and "Upper"
// with a box each ("LowerBox", "UpperBox") and a box outside any dialog
// ("LooseBox"). Boxes are 300 by 40 with their pivot at the top left.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>

namespace zk {
class CConfig;
class CDialog;
class CEditBox;
class CFileSystem;
class CJSONManager;
class ILocaleSystem;
}  // namespace zk

namespace editboxtest {

// The dictionary's keys.
inline constexpr const char* kDigitsKey = "EB_DIGITS";       // "0123456789"
inline constexpr const char* kNoVowelsKey = "EB_NO_VOWELS";  // "aeiou"

class EBWorld {
public:
    // editor: the map is loaded as the editor opens it.
    explicit EBWorld(bool editor = false);
    ~EBWorld();
    EBWorld(const EBWorld&) = delete;
    EBWorld& operator=(const EBWorld&) = delete;

    bool Ready() const { return m_Ready; }
    std::shared_ptr<zk::CEditBox> Box(const std::string& name) const { return BoxIn(map, name); }
    std::shared_ptr<zk::CDialog> Dialog(const std::string& name) const { return DialogIn(map, name); }
    static std::shared_ptr<zk::CEditBox> BoxIn(const std::shared_ptr<zk::CHierarchy>& in, const std::string& name);
    static std::shared_ptr<zk::CDialog> DialogIn(const std::shared_ptr<zk::CHierarchy>& in, const std::string& name);
    // Shows "Lower", then "Upper" above it, at once.
    void ShowBothDialogs() const { ShowBothDialogsIn(map); }
    static void ShowBothDialogsIn(const std::shared_ptr<zk::CHierarchy>& in);
    // The same map file loaded into a second hierarchy.
    std::shared_ptr<zk::CHierarchy> LoadCopy() const;
    // Runs what the boxes posted to the main thread.
    static void Dispatch();

    std::shared_ptr<zk::CHierarchy> map;

private:
    bool WriteGame();
    bool WriteMap(const std::string& path);

    ZarnelTest::TempFolder m_Folder{"zarnel-edit-box"};
    std::shared_ptr<zk::CConfig> m_Config;
    std::shared_ptr<zk::CJSONManager> m_Json;
    std::shared_ptr<zk::CFileSystem> m_FileSystem;
    std::shared_ptr<zk::ILocaleSystem> m_PreviousLocale;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> m_Renderer;
    std::string m_MapPath;
    bool m_Ready = false;
};

}  // namespace editboxtest
