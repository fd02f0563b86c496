#pragma once
// An editor attached to the engine: hears what happens to the objects of the
// loaded hierarchies and the messages meant for the person editing. The game
// registers none.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchy;
class IHierarchyObject;
class IProperty;

class IEditorModeListner {
public:
    virtual ~IEditorModeListner() = default;
    // A hierarchy is about to destroy the object.
    virtual void OnObjectRemoved(const std::shared_ptr<IHierarchyObject>& object) = 0;
    // The object was just added to a hierarchy.
    virtual void OnObjectAdded(const std::shared_ptr<IHierarchyObject>& object) = 0;
    // Game code set a property of the object by name.
    virtual void OnPropertyChanged(const std::shared_ptr<IHierarchyObject>& object,
                                   const std::shared_ptr<IProperty>& property) = 0;
    // parent and hierarchy are empty when the object has no parent.
    virtual void OnParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                                 const std::shared_ptr<IHierarchyObject>& parent,
                                 const std::shared_ptr<CHierarchy>& hierarchy) = 0;
    virtual void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object) = 0;
    // kind: 1 warning, 2 error.
    virtual void ShowMessage(int32_t kind, const std::string& title, const std::string& text) = 0;
};

}  // namespace zk
