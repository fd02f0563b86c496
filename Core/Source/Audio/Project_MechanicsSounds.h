#pragma once
// The project's list of mechanics sounds: the short interface sounds (a
// button's "Button_Over" and "Button_Click") that code asks for by name.
// Entries are CMechanicsSound objects under the group child of the list
// field. The first list initialised in the process is the one every object
// plays through; it is held weakly, so it ends with its project.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>

namespace zk {

class CMechanicsSound;

class CProject_MechanicsSounds : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_MechanicsSounds)

public:
    static constexpr const char* kListName = "Mechanics Sounds";

    CProject_MechanicsSounds() = default;

    // The list in use; empty when none was initialised or it is gone.
    static std::shared_ptr<CProject_MechanicsSounds> GetInstance();

    // A second list logs an error and leaves the first in use.
    void Initialize(CHierarchy* hierarchy) override;

    // Plays the first entry named exactly so and answers true, whether the
    // sound played or not; false when no entry has the name.
    virtual bool _PlayGameSound(const std::string& name);
    // Makes sure the list has an entry of the name, creating the group and
    // the entry when missing; only in a tool hierarchy.
    virtual void RegisterSound(const std::string& name);

    // The first entry named exactly so; empty when none.
    std::shared_ptr<CMechanicsSound> FindSound(const std::string& name);
};

// Plays the named sound of the list in use; false without a list or entry.
bool PlayMechanicsSound(const std::string& name);
// Gives the list in use an entry of the name (in a tool hierarchy).
void RegisterMechanicsSound(const std::string& name);

}  // namespace zk
