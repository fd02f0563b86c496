#pragma once
// A map of the HO game classes with every own field of each set to a value
// other than its default, written by the engine's writer into a temporary
// game folder as an XML map file and as a map file with its binary twin,
// and loaded back through the real loader. References name objects of the
// same map by name ("@Name"; lists join them with "|").

#include "Tests/Support/Game/MapForms.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hobindtest {

// One field value of the map: the object by name, the field by full name
// and the text it is set from.
struct SHOBindValue {
    const char* object;
    const char* field;
    const char* text;
};

// Every own field of the eleven classes, each with a value of its own.
const std::vector<SHOBindValue>& HOBindValues();

// The value text with its "@Name" parts turned into the named objects'
// identity texts.
std::string HOBindResolveText(const std::shared_ptr<zk::CHierarchy>& map, const std::string& text);

class HOBindWorld {
public:
    using Fill = std::function<void(projecttest::FileBuilder&, const zk::HierarchyObjectPtr&)>;

    HOBindWorld();
    ~HOBindWorld();
    HOBindWorld(const HOBindWorld&) = delete;
    HOBindWorld& operator=(const HOBindWorld&) = delete;

    // Writes "<name>XML.morlmap" and "<name>twin.morlmap": the objects of the
    // values above with their values, then whatever extra adds.
    void Write(const std::string& name, const Fill& extra = {});
    // The map of one form (projecttest::kMapForms) loaded anew; the map
    // loaded before is finalised.
    std::shared_ptr<zk::CHierarchy> Load(const std::string& name, const char* form);
    std::shared_ptr<zk::CHierarchy> Map() const { return m_Map; }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return projecttest::FindAs<T>(m_Map, name);
    }
    std::string Game() const { return m_World.Game(); }

private:
    projecttest::ProjectWorld m_World;
    std::shared_ptr<zk::CHierarchy> m_Map;
};

}  // namespace hobindtest
