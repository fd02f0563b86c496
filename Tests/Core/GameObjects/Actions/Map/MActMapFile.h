#pragma once
// A travel map as a scene file holds it, for the map actions: a scene
// "Scene" with the map "Map" (its show and hide driven by a real colour
// progress controller "Fade" over the widget "Shade"), the map's locations
// and connectors, and clickers whose "OnClick" lists one action each. The
// file is written by the engine's writer and loaded back; the actions are
// fired through their clickers' event lists and heard through "OnFired",
// the map through its start triggers.

#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CGameMap;
}  // namespace zk

namespace macttest {

using Fields = std::map<std::string, std::string>;

// The colours the controller blends between: the shade is clear while the
// map is hidden and dark while it is shown.
inline constexpr zk::color kHiddenShade{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr zk::color kShownShade{0.0f, 0.0f, 0.0f, 1.0f};

class MActMapFile {
public:
    // fadeTime: the controller's "Time" (seconds of a show or hide).
    explicit MActMapFile(float fadeTime = 1.0f);

    actiontest::ActionWorld& World() { return m_World; }
    zk::HierarchyObjectPtr Scene() const { return m_Scene; }
    zk::HierarchyObjectPtr Map() const { return m_Map; }
    // An object of the class under the parent (the map by default) with its
    // fields from text; empty when the class or a field is refused.
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name, const Fields& fields = {},
                               const zk::HierarchyObjectPtr& parent = nullptr);
    // The clicker (a widget of the scene) whose "OnClick" lists the action.
    zk::HierarchyObjectPtr Action(const std::string& className, const std::string& clicker, const Fields& fields = {});
    bool Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target) {
        return m_World.Link(object, field, target);
    }
    // Appends the target to a list of references.
    bool Append(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);

    // Writes and loads the file; listens to every clicker's action and to
    // the map's start triggers.
    bool Load();
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return m_World.FindAs<T>(name);
    }
    std::shared_ptr<zk::CGameMap> LoadedMap() const;
    // Fires the clicker's "OnClick".
    bool Fire(const std::string& clicker);
    // Updates of the loaded hierarchy.
    void Frames(int count, float seconds = 0.05f);
    // The shade's colour, which the controller sets.
    zk::color Shade() const;
    // "<clicker's action>.OnFired" and "Map.Show Start Action" /
    // "Map.Hide Start Action", in order.
    const std::vector<std::string>& Heard() const { return m_Heard.Heard(); }
    void ClearHeard() { m_Heard.Clear(); }

private:
    actiontest::ActionWorld m_World;
    zk::HierarchyObjectPtr m_Scene;
    zk::HierarchyObjectPtr m_Map;
    std::vector<std::string> m_Actions;
    projecttest::TriggerLog m_Heard;
};

}  // namespace macttest
