#pragma once
// The hierarchies of the binding tests, written by the engine's writer as a
// map file and its binary twin into a temporary game folder and loaded back
// through the real loader.
//
// "bindings": the 2D scene "Scene" holding the timers "Clock" and "Clock2",
// the dock object "Dock" (stored hidden), the template "Anim", the
// transition "Fade", the dialog "Difficulty", the play-content action
// "Play" and the ear "Listener"; under "Clock2" the sent-value action
// "OnTimer_1" (value "42 %s \"x\"", target "Listener"). Stored
// connections: Clock "OnUpdated" and the two "OnEnd" to the listener, the
// dialog's "OnAccept" and "OnDialogHiden" to the play action.
//
// "ears": a scene holding the ear "Far" alone, so that a connection to it
// can lose its target and find it again while "bindings" stays loaded.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>

namespace bindtest {

class BindingWorld {
public:
    explicit BindingWorld(ZarnelTest::EStoredForm form);
    ~BindingWorld();
    BindingWorld(const BindingWorld&) = delete;
    BindingWorld& operator=(const BindingWorld&) = delete;

    // False when writing failed.
    bool Written() const { return m_Written; }
    // (Re)loads the hierarchy from its file; the one loaded before is
    // finalized first. False when the load fails.
    bool LoadBindings() { return Load(m_Bindings, "bindings"); }
    bool LoadEars() { return Load(m_Ears, "ears"); }
    void UnloadEars() { Unload(m_Ears); }

    const std::shared_ptr<zk::CHierarchy>& Bindings() const { return m_Bindings; }

    // The loaded object of that name in "bindings" (or "ears"), or null.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return zk::rtti_pointer_cast<T>(Held(m_Bindings, name));
    }
    template <class T>
    std::shared_ptr<T> GetEar(const std::string& name) const {
        return zk::rtti_pointer_cast<T>(Held(m_Ears, name));
    }

private:
    bool Load(std::shared_ptr<zk::CHierarchy>& slot, const std::string& name);
    static void Unload(std::shared_ptr<zk::CHierarchy>& slot);
    static std::shared_ptr<zk::CRttiClass> Held(const std::shared_ptr<zk::CHierarchy>& hierarchy,
                                                const std::string& name);

    ZarnelTest::TempFolder m_Folder{"zarnel-bindings"};
    ZarnelTest::EStoredForm m_Form;
    bool m_Written = false;
    std::shared_ptr<zk::CHierarchy> m_Bindings;
    std::shared_ptr<zk::CHierarchy> m_Ears;
};

// The identity text of the object, as the console takes it.
std::string IdentityText(const std::shared_ptr<zk::CRttiClass>& object);

}  // namespace bindtest
