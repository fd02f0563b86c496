#pragma once
// The kit's scene builders: objects made by their registered class name
// through the factory of the parent's hierarchy (as the loader makes them),
// fields set and read through the reflection property interface (as the
// editor sets them), references by identity, and the small parts most
// minigames are made of: pieces, panels, labels and scenarios. They work on
// a map being written before the world starts and on a running map alike.
// A step that fails fails the test.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CBaseMinigame;
class CLabel;
class CMinigameObject;
class CPanel;
class CScenario;
}  // namespace zk

namespace mgkit {

class CKitTestMinigame;

// An object of the registered class under the parent, by the parent's
// hierarchy's factory; empty (and a test failure) when it cannot be made.
zk::HierarchyObjectPtr Make(const zk::HierarchyObjectPtr& parent, const std::string& className,
                            const std::string& name);
// The object behind the handle as a T; empty when it is none.
template <class T>
std::shared_ptr<T> As(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? zk::rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}
template <class T>
std::shared_ptr<T> MakeAs(const zk::HierarchyObjectPtr& parent, const std::string& className, const std::string& name) {
    return As<T>(Make(parent, className, name));
}
// A handle of the object, for parents.
zk::HierarchyObjectPtr Handle(zk::CHierarchyObject& object);

// A minigame of T by T's registered name; or of any registered minigame
// class by its name (for classes whose header a test does not include).
template <class T>
std::shared_ptr<T> MakeMinigame(const zk::HierarchyObjectPtr& parent, const std::string& name) {
    return MakeAs<T>(parent, T::GetStaticTypeInfo()->GetName(), name);
}
std::shared_ptr<zk::CBaseMinigame> MakeMinigame(const zk::HierarchyObjectPtr& parent, const std::string& className,
                                                const std::string& name);

// A 2D widget of the class, its top-left corner at the position in its
// parent's space, of the size, with the texture when one is given.
zk::HierarchyObjectPtr AddWidget(const zk::HierarchyObjectPtr& parent, const std::string& className,
                                 const std::string& name, const zk::vec2& position, const zk::vec2& size,
                                 const std::string& texture = std::string());
template <class T = zk::CMinigameObject>
std::shared_ptr<T> AddPiece(const zk::HierarchyObjectPtr& parent, const std::string& name, const zk::vec2& position,
                            const zk::vec2& size, const std::string& texture = std::string()) {
    return As<T>(AddWidget(parent, T::GetStaticTypeInfo()->GetName(), name, position, size, texture));
}
std::shared_ptr<zk::CPanel> AddPanel(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                     const zk::vec2& position, const zk::vec2& size,
                                     const std::string& texture = std::string());
std::shared_ptr<zk::CLabel> AddLabel(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                     const zk::vec2& position, const zk::vec2& size,
                                     const std::string& font = "Default");

// A scenario whose tracks move one float property of their target through
// the keys (time in seconds, value).
struct SFloatKey {
    float time;
    float value;
};
struct SFloatTrack {
    zk::HierarchyObjectPtr target;
    std::string property;
    std::vector<SFloatKey> keys;
};
std::shared_ptr<zk::CScenario> AddScenario(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                           const std::vector<SFloatTrack>& tracks);

// Fields through the property interface, by full name ("Group.Name") or by
// name in any group; the text form of the field's type. False (and a test failure) when the class lacks the field or
// refuses the text.
bool SetField(zk::CHierarchyObject& object, const std::string& field, const std::string& text);
// The field's text form; empty (and a test failure) when the class lacks it.
std::string FieldText(zk::CHierarchyObject& object, const std::string& field);
// The identity text a reference field stores.
std::string GuidText(zk::CHierarchyObject& object);
bool SetReference(zk::CHierarchyObject& object, const std::string& field, zk::CHierarchyObject& target);
// Appends the target to a list field of references.
bool AddReference(zk::CHierarchyObject& object, const std::string& field, zk::CHierarchyObject& target);

// The kit's test minigame with its row of tiles ("Tile0" ...), 100 x 100
// each, 150 apart, five a row, in a minigame panel 800 wide at the position.
std::shared_ptr<CKitTestMinigame> AddTestMinigame(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                                  int tiles = 4, const zk::vec2& position = {112, 184});

}  // namespace mgkit
