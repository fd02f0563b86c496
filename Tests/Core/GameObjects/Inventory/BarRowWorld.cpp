#include "Tests/Core/GameObjects/Inventory/BarRowWorld.h"

#include "Core/Source/Morl.h"

namespace barrowtest {

namespace {

constexpr float kBarRowSlotY = 40.0f;

zk::HierarchyObjectPtr AddBarRowObject(zk::CHierarchy& h, const char* className, const std::string& name,
                                       const zk::HierarchyObjectPtr& parent) {
    return h.CreateObject(className, name, parent);
}

template <class T>
std::shared_ptr<T> AsBarRow(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* raw = zk::CHierarchyObject::From(object);
    return raw ? zk::rtti_pointer_cast<T>(raw->GetSelf()) : nullptr;
}

void BuildBarRowScene(const BarRowLayout& layout, zk::CHierarchy& h, const zk::HierarchyObjectPtr& scene) {
    auto bar = AsBarRow<zk::CInventory>(AddBarRowObject(h, "CInventory", "Inventory", scene));
    bar->SetPosition(zk::vec2{0.0f, 600.0f});
    bar->SetWidth(1024.0f);
    bar->SetHeight(100.0f);
    auto window = AsBarRow<zk::CPanel>(AddBarRowObject(h, "CPanel", "SlotsPanel", bar->GetObjectSelf()));
    window->SetPosition(zk::vec2{100.0f, 10.0f});
    window->SetWidth(layout.windowWidth);
    window->SetHeight(80.0f);
    for (size_t i = 0; i < layout.slotXs.size(); ++i) {
        const std::string name = i == 0 ? "Slot" : "Slot" + std::to_string(i + 1);
        auto slot = AsBarRow<zk::CInventorySlot>(AddBarRowObject(h, "CInventorySlot", name, window->GetObjectSelf()));
        slot->SetWidth(layout.slotWidth);
        slot->SetHeight(64.0f);
        slot->SetPivot(zk::vec2{layout.slotWidth * 0.5f, 32.0f});
        slot->SetPosition(zk::vec2{layout.slotXs[i], kBarRowSlotY});
        auto display = AsBarRow<zk::CPanel>(AddBarRowObject(h, "CPanel", "Display", slot->GetObjectSelf()));
        slot->m_DisplayPanel = display;
    }
    if (layout.snaps) {
        for (const auto& [name, x] : {std::pair{"SnapLeft", layout.snapLeftX}, {"SnapRight", layout.snapRightX}}) {
            auto snap = AsBarRow<zk::CPanel>(AddBarRowObject(h, "CPanel", name, bar->GetObjectSelf()));
            snap->SetPosition(zk::vec2{x, 0.0f});
        }
    }
    for (int k = 0; k < layout.items; ++k) AddBarRowObject(h, "CItem", "Item" + std::to_string(k), scene);
}

}  // namespace

BarRowWorld::BarRowWorld() : NullRendererGameFolder("zarnel-bar-row", 1024, 768) {}

BarRowWorld::~BarRowWorld() {
    bar.reset();
    window.reset();
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
}

bool BarRowWorld::Load(const BarRowLayout& layout, ZarnelTest::EStoredForm form, bool editorMode) {
    const auto build = [&](zk::CHierarchy& h, const zk::HierarchyObjectPtr& scene) {
        BuildBarRowScene(layout, h, scene);
    };
    if (!ZarnelTest::SaveBuiltScene(folder.Root(), "barrow", build, true)) return false;
    hierarchy = zk::CMorl::Morl()->CreateHierarchy(editorMode, false);
    if (!ZarnelTest::LoadBuiltScene(*hierarchy, folder.Root(), "barrow", form)) return false;
    bar = Find<zk::CInventory>("Inventory");
    window = Find<zk::CPanel>("SlotsPanel");
    if (!bar || !window) return false;
    // The bar's references as the designer sets them (the same objects the
    // map file names once the bar stores these fields).
    bar->m_SlotsPanel = window;
    if (layout.snaps) {
        bar->m_SnapToObjectLeft = FindObject("SnapLeft");
        bar->m_SnapToObjectRight = FindObject("SnapRight");
    }
    return true;
}

void BarRowWorld::Enter() { hierarchy->EnterLocation(); }

void BarRowWorld::Leave() { hierarchy->LeaveLocation(); }

std::shared_ptr<zk::CRttiClass> BarRowWorld::FindObject(const std::string& name) {
    zk::HierarchyObjectPtr found = hierarchy ? ZarnelTest::FindDescendant(hierarchy->GetRoot(), name) : nullptr;
    zk::CHierarchyObject* raw = zk::CHierarchyObject::From(found);
    return raw ? raw->GetSelf() : nullptr;
}

std::shared_ptr<zk::CInventorySlot> BarRowWorld::Slot(int index) {
    return zk::rtti_pointer_cast<zk::CInventorySlot>(bar->GetSlotAt(index));
}

void BarRowWorld::FillSlots(const std::vector<int>& indices) {
    for (int index : indices)
        if (std::shared_ptr<zk::CInventorySlot> slot = Slot(index))
            slot->m_Item = FindObject("Item" + std::to_string(index));
}

std::vector<float> BarRowWorld::TargetXs() {
    std::vector<float> xs;
    for (const auto& slot : bar->GetSlots()) xs.push_back(slot->GetTargetPosition().x);
    return xs;
}

void BarRowWorld::Settle(int maxFrames) {
    for (int frame = 0; frame < maxFrames && bar->IsAnySlotMoving(); ++frame) hierarchy->Update(1.0f / 60.0f);
}

}  // namespace barrowtest
