#pragma once
// The item parts of the gamepad scenes the item tests build in code: fields
// set by their text form through the object's property, and an item
// definition whose looks tell a selected item from one at rest.

#include <string>

namespace zk {
class CHierarchy;
class CHierarchyObject;
class CItemV2Def;
}  // namespace zk

namespace foldtest {

// Sets a field by its text form through the object's property; a field that
// is not there, or a text it refuses, fails the test.
void FoldPadSet(zk::CHierarchyObject& object, const std::string& field, const std::string& text);

// An item definition of the name under the scene, for the item: its default
// look "PadLook" and the presets "Appearances_PadHeld" (the held
// appearance, look "PadHeldLook") and "Appearances_PadSlot" (the slot
// appearance, look "PadSlotLook"); every look 40 x 40, hidden and deaf to
// input. Null when a part could not be made.
zk::CItemV2Def* FoldPadDefinition(zk::CHierarchy& h, zk::CHierarchyObject* scene, const std::string& name,
                                  const std::string& item);

}  // namespace foldtest
