#pragma once
// A bar and its slot row for the row's tests: a scene written by the engine's
// writer (map file and binary twin) into a temporary game folder and loaded
// back through the engine's file system. The scene holds
//   Inventory (a CInventory at (0, 600), 1024 x 100)
//     SlotsPanel (the window, at (100, 10), 80 high, pivot at its corner)
//       the designer's slots (64 x 64, pivot in their centre, at y 40), each
//       with the display panel "Display"
//     SnapLeft and SnapRight (when the layout asks for them)
//   Item0 .. Item<n> (items the tests put into slots)

#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/Widgets/Panel.h"

#include <memory>
#include <string>
#include <vector>

namespace barrowtest {

struct BarRowLayout {
    float windowWidth = 320.0f;
    std::vector<float> slotXs{40.0f};
    float slotWidth = 64.0f;
    bool snaps = false;
    float snapLeftX = 0.0f;
    float snapRightX = 500.0f;
    int items = 20;
};

class BarRowWorld : public ZarnelTest::NullRendererGameFolder {
public:
    BarRowWorld();
    ~BarRowWorld();

    // Writes the layout, loads the chosen form into a fresh hierarchy (in
    // edit mode when asked) and finds the bar and its window.
    bool Load(const BarRowLayout& layout, ZarnelTest::EStoredForm form = ZarnelTest::EStoredForm::kMapFile,
              bool editorMode = false);
    void Enter();
    void Leave();
    std::shared_ptr<zk::CRttiClass> FindObject(const std::string& name);
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        return zk::rtti_pointer_cast<T>(FindObject(name));
    }
    // The slot at the index of the bar's list, as an inventory slot.
    std::shared_ptr<zk::CInventorySlot> Slot(int index);
    // Puts Item<k> into the slots of the list at the given indices.
    void FillSlots(const std::vector<int>& indices);
    // The x of every slot's move target (its position when it rests).
    std::vector<float> TargetXs();
    // Hierarchy updates until no slot moves (at most the given count).
    void Settle(int maxFrames = 600);

    std::shared_ptr<zk::CHierarchy> hierarchy;
    std::shared_ptr<zk::CInventory> bar;
    std::shared_ptr<zk::CPanel> window;
};

}  // namespace barrowtest
