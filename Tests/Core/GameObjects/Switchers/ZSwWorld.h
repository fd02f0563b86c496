#pragma once
// Classes: CZSwToggleCondition, CZSwBareSwitcher
// The zoom switchers' game: a project over real map files played by the real
// project frame (MapGame). The content starts in the location "Room"
// (room.morlmap), whose scene "RoomScene" shows the screen's 1024 x 768 and
// holds, in this order:
//   - what the test lays out (switchers, contents, items);
//   - the zoom scene "Zooms" readied as designers ready it: hidden, over the
//     whole screen, its display node "Display", its background node
//     "Waiting", its cache node "Cache", and under the hidden "Templates" the
//     template frame "ZoomFrame" (600 x 400, no scenarios, so a show or hide
//     ends at once) with its zoom root "Root", listed by the descriptor
//     "Zoom Templates_Zoom" ("Name" "Zoom"); the camera does not zoom;
//   - with an inventory, the open bar "Inventory" (800 x 100 at the bottom)
//     whose slot "SlotA" (64 x 64, centred at (132, 50) in the bar) holds
//     the item "Key".
// Switchers and contents note their events as log notes "<object>.<event>".

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CInventory;
class CItem;
class CObjectHighlightSettings;
class CProject_TapSettings;
class CZoomContent;
class CZoomScene;
class CZoomTemplateDescriptor;
}  // namespace zk

namespace zswtest {

inline constexpr double kZSwFrame = 0.05;

// A condition whose answer is its field "Holds".
class CZSwToggleCondition : public zk::CCondition {
    ZK_RTTI_CLASS(CZSwToggleCondition)
public:
    CZSwToggleCondition() noexcept = default;
    bool IsFulfilled() override { return m_Holds; }
    bool m_Holds = false;  // "Holds"
};

// A zoom switcher registered under the game object's class alone, so that
// its class has none of the zoom switcher's fields ("Conditions" among them).
class CZSwBareSwitcher : public zk::CZoomSwitcher {
    ZK_RTTI_CLASS(CZSwBareSwitcher)
public:
    CZSwBareSwitcher() noexcept = default;
};

// What the room's layout writes into.
struct ZSwRoom {
    projecttest::MapGameLayout& layout;
    projecttest::FileBuilder& map;
    std::shared_ptr<zk::CNonWideScene2D> scene;
    // The template of the zoom scene, for contents to name.
    std::shared_ptr<zk::CZoomTemplateDescriptor> zoomTemplate;
    // The bar, when asked for (it goes over everything the layout adds).
    std::shared_ptr<zk::CInventory> bar;

    // A hidden content of the class under the parent (the scene by default),
    // with the "Zoom" template, its top-left corner at the point; it notes
    // its "OnShow".
    std::shared_ptr<zk::CZoomContent> AddContent(const std::string& name, const zk::vec2& at, const zk::vec2& size,
                                                 const zk::HierarchyObjectPtr& parent = nullptr,
                                                 const zk::ClassTypeInfoPtr& type = nullptr);
    // A switcher of the class with its top-left corner at the point, opening
    // the content; it notes "OnCloseUp" and "OnTargetExpired".
    template <class T>
    std::shared_ptr<T> AddSwitcher(const std::string& name, const zk::vec2& at, const zk::vec2& size,
                                   const std::shared_ptr<zk::CZoomContent>& target,
                                   const zk::HierarchyObjectPtr& parent = nullptr) {
        std::shared_ptr<T> made =
            projecttest::AddPlaced<T>(map, name, parent ? parent : scene->GetObjectSelf(), at, size);
        if (made) WireSwitcher(*made, target);
        return made;
    }
    // A log note under the owner, run by its event: "<owner>.<event>".
    void Note(const std::shared_ptr<zk::CHierarchyObject>& owner, const std::string& event);

private:
    void WireSwitcher(zk::CZoomSwitcher& switcher, const std::shared_ptr<zk::CZoomContent>& target);
};

struct ZSwSettings {
    bool inventory = false;  // the bar with SlotA holding Key
    // The project's tap settings (without a hard-press scenario unless
    // pressScenario), with their forces.
    bool tapSettings = false;
    bool pressScenario = false;
    float startForce = 0.4f;
    float invokeForce = 0.8f;
    // The object highlight settings' "ZoomSwitcher" group, in the room.
    bool highlight = false;
    bool highlightEnabled = true;
    float intensity = 0.5f;
    float fadeIn = 0.5f;
    float fadeOut = 0.25f;
    // The null renderer over the game's files (textures are looked up and
    // probed through the file layer) in place of the plain one.
    bool fileRenderer = false;
};

using ZSwLayout = std::function<void(ZSwRoom&)>;

class ZSwGame : public projecttest::MapGame {
public:
    explicit ZSwGame(const ZSwLayout& layout, const ZSwSettings& settings = {});
    ~ZSwGame();

    // The game runs in the room with its zoom scene (and bar, when asked).
    bool Ready() const { return m_Ready; }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return In<T>(name);
    }
    std::shared_ptr<zk::CZoomScene> Zooms() const;
    std::shared_ptr<zk::CInventory> Bar() const;
    // The centre of the named widget on the screen.
    zk::vec2 At(const std::string& name) const;
    // The log notes written since the last call.
    std::vector<std::string> TakeNotes();
    // Empties the log (the notes written so far are taken).
    void ClearLog();
    // Frames until the time has passed (whole frames of kZSwFrame).
    void Advance(double seconds);
    // A touch through the input queue, each step followed by a frame: it
    // begins at the start, moves in even steps to the end (with the force)
    // and, when asked, ends there.
    void TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release = true, float force = 0.0f);
    void TouchMove(const zk::vec2& at, float force = 0.0f);
    void TouchEnd(const zk::vec2& at);
    // The mouse pointer moves to the point; a frame passes.
    void MoveMouse(const zk::vec2& at);

    projecttest::LogCapture log;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;

private:
    size_t m_NotesSeen = 0;
    bool m_Ready = false;
};

// The content's zoom is the one open now.
bool IsOpen(const std::shared_ptr<zk::CZoomContent>& content);

}  // namespace zswtest
