// Touch pick-up through the drag proxy: a tap on an inventory item picks it
// up and lays "TGMDragProxy" over the inventory's hand widget; a second tap
// drops it on the tapped widget; a touch drag on the proxy turns the hold
// into a drag of the item, a drag elsewhere drops the hold. Real touch
// records through the input object into a hierarchy loaded from disk.

#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/TouchDragProxy.h"
#include "Core/Source/Input/TouchGrabManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace zk {

std::vector<std::string>& TouchGrabJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// An inventory slot or item: picked up by touch; records its grab and drag
// hooks as "<name> <hook> [<target>]".
class CTouchGrabItemProbe : public CWidget {
    ZK_RTTI_CLASS(CTouchGrabItemProbe)
public:
    bool IsTouchGrabbedByProxy() override { return true; }
    // Tapped to pick up, dragged elsewhere.
    void GetExpectedGestures(std::set<int>& kinds) override { kinds.insert({0, 1}); }
    void ProcessGrabStart(SGrabGestureEventInfo*) override { Record("grabstart"); }
    void ProcessGrabEnd(SGrabGestureEventInfo* info) override {
        Record("grabend " + (info->TargetWidget ? info->TargetWidget->GetName() : std::string("-")));
        info->KeepGrab = m_KeepGrab;
    }
    void ProcessGrabCancel(SGrabGestureEventInfo*) override { Record("grabcancel"); }
    void DragStart(SDragGestureEventInfo*) override { Record("dragstart"); }
    void DragUpdate(SDragGestureEventInfo* info) override {
        Record("dragupdate " + std::to_string(std::lround(info->Position.x)));
    }
    void DragEnd(SDragGestureEventInfo*) override { Record("dragend"); }
    void DragCancel(SDragGestureEventInfo*) override { Record("dragcancel"); }
    void Record(const std::string& line) { TouchGrabJournal().push_back(GetName() + " " + line); }

    bool m_IsItem = true;     // "Is Item": an item object rather than a slot
    bool m_KeepGrab = false;  // "Keep Grab": the grab end keeps the hold
};

ZK_RTTI_IMPLEMENT(CTouchGrabItemProbe, CWidget, 0)

bool CTouchGrabItemProbe::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTouchGrabItemProbe> fields(type);
    fields.Field("Is Item", &CTouchGrabItemProbe::m_IsItem);
    fields.Field("Keep Grab", &CTouchGrabItemProbe::m_KeepGrab);
    return true;
}

}  // namespace zk

namespace {

using namespace zk;

// The inventory as the manager sees it: its items and its hand widget.
class SceneInventory : public ITouchGrabInventory {
public:
    bool IsItemObject(const std::shared_ptr<CWidget>& widget) override {
        auto* item = dynamic_cast<CTouchGrabItemProbe*>(widget.get());
        return item && item->m_IsItem;
    }
    std::shared_ptr<CWidget> GetHandWidget() override { return hand.lock(); }
    std::weak_ptr<CWidget> hand;
};

class TouchGrabTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = folder / "touchgrab.morlmap";
        {
            std::shared_ptr<CHierarchy> original = CMorl::Morl()->CreateHierarchy(false, false);
            original->SetName("touchgrab");
            HierarchyObjectPtr bar = original->CreateObject("CWidget", "Inventory", original->GetRoot());
            Place(original->CreateObject("CTouchGrabItemProbe", "Item", bar), {0, 0}, {100, 100});
            auto slot = Place(original->CreateObject("CTouchGrabItemProbe", "Slot", bar), {100, 0}, {100, 100});
            static_cast<CTouchGrabItemProbe*>(slot)->m_IsItem = false;
            CWidget* hand = Place(original->CreateObject("CWidget", "Hand", bar), {400, 400}, {80, 60});
            hand->SetPivot({10, 5});
            hand->SetNoInput(true);
            hand->SetHitmapFile("hand_hitmap.bmp");
            Place(original->CreateObject("CWidget", "Other", original->GetRoot()), {200, 0}, {100, 100});
            original->Save(path, "");
            original->Finalize();
        }
        hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
        ASSERT_TRUE(hierarchy->Load(path, true));
        input = CNewInput::Create();
        SetInput(input);
        source->capabilities |= CapabilityTouch;
        input->SetLowLevelInputSource(source);
        manager = input->GetWidgetsInputManager();
        grabs = manager->GetTouchGrabManager();
        inventory->hand = Widget("Hand");
        SetTouchGrabInventory(inventory);
        Frame();
        TouchGrabJournal().clear();
    }
    void TearDown() override {
        SetTouchGrabInventory(nullptr);
        if (grabs) grabs->CancelGrab();
        grabs.reset();
        if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
        SetInput(nullptr);
        manager.reset();
        input.reset();
    }
    static CWidget* Place(const HierarchyObjectPtr& object, vec2 at, vec2 size) {
        CWidget* widget = CWidget::From(object.get());
        widget->SetPosition(at);
        widget->SetWidth(size.x);
        widget->SetHeight(size.y);
        return widget;
    }
    std::shared_ptr<CWidget> Widget(const std::string& name) {
        std::vector<HierarchyObjectPtr> all;
        hierarchy->GetAllObjects(all);
        for (const HierarchyObjectPtr& object : all)
            if (CHierarchyObject* o = CHierarchyObject::From(object); o && o->GetName() == name)
                return CWidget::Cast(object);
        return nullptr;
    }
    CLowLevelInput& Low() { return *input->GetLowLevelInput(); }
    void Frame() { input->ProcessQueuedEvents(hierarchy); }
    void Tap(vec2 at) {
        Low().TouchBegan(1, at, true, 0);
        Low().TouchEnded(1, at, true, 0);
        Frame();
    }
    void Drag(vec2 from, float dx) {
        Low().TouchBegan(1, from, true, 0);
        Frame();
        for (int i = 1; i <= 3; ++i) {
            Low().TouchMoved(1, {from.x + dx * i / 3, from.y}, true, 0);
            Frame();
        }
        Low().TouchEnded(1, {from.x + dx, from.y}, true, 0);
        Frame();
    }

    reftest::TempFolder folder;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<inputtest::ScriptedSource> source = std::make_shared<inputtest::ScriptedSource>();
    std::shared_ptr<CNewInput> input;
    std::shared_ptr<CWidgetsInputManager> manager;
    std::shared_ptr<CTouchGrabManager> grabs;
    std::shared_ptr<SceneInventory> inventory = std::make_shared<SceneInventory>();
};

TEST_F(TouchGrabTest, ATapPicksTheItemUpOverTheHandAndASecondTapDropsIt) {
    Tap({50, 50});
    EXPECT_EQ(TouchGrabJournal(), (std::vector<std::string>{"Item grabstart"}));
    EXPECT_EQ(grabs->GetHeldWidget(), Widget("Item"));
    std::shared_ptr<CTouchDragProxy> proxy = grabs->GetProxy();
    ASSERT_TRUE(proxy);
    std::shared_ptr<CWidget> hand = Widget("Hand");
    EXPECT_EQ(proxy->GetName(), "TGMDragProxy");
    EXPECT_EQ(proxy->GetParentRaw(), hand->GetParentRaw());
    EXPECT_EQ(proxy->GetTarget(), Widget("Item"));
    EXPECT_TRUE(proxy->IsVisible());
    EXPECT_TRUE(proxy->IsInputEnabled());
    EXPECT_EQ(proxy->GetHitmapFile(), "hand_hitmap.bmp");  // the hand's shape, loaded with the file
    EXPECT_EQ(proxy->GetWidth(), 80.0f);
    EXPECT_EQ(proxy->GetHeight(), 60.0f);
    EXPECT_EQ(proxy->GetPivot(), hand->GetPivot());
    EXPECT_EQ(proxy->GetPositionAbsolute(), hand->GetPositionAbsolute());

    Tap({250, 50});  // anywhere: dropped on the tapped widget
    EXPECT_EQ(TouchGrabJournal().back(), "Item grabend Other");
    EXPECT_EQ(grabs->GetHeldWidget(), nullptr);
    EXPECT_EQ(grabs->GetProxy(), nullptr);
    EXPECT_EQ(Widget("TGMDragProxy"), nullptr);  // removed with the hold
}

TEST_F(TouchGrabTest, AGrabEndThatKeepsTheGrabKeepsTheItemAndTheProxy) {
    std::dynamic_pointer_cast<CTouchGrabItemProbe>(Widget("Item"))->m_KeepGrab = true;
    Tap({50, 50});
    std::shared_ptr<CTouchDragProxy> proxy = grabs->GetProxy();
    Tap({250, 50});
    EXPECT_EQ(TouchGrabJournal().back(), "Item grabend Other");
    EXPECT_EQ(grabs->GetHeldWidget(), Widget("Item"));
    EXPECT_EQ(grabs->GetProxy(), proxy);
}

TEST_F(TouchGrabTest, ADragOnTheProxyBecomesADragOfTheItemAndTheProxyRemovesItself) {
    Tap({50, 50});
    ASSERT_TRUE(grabs->GetProxy());
    TouchGrabJournal().clear();
    Drag({420, 420}, 60);  // on the proxy over the hand
    const std::vector<std::string>& j = TouchGrabJournal();
    ASSERT_GE(j.size(), 4u);
    EXPECT_EQ(j[0], "Item grabcancel");  // the hold ends, the proxy stays for the drag
    EXPECT_EQ(j[1], "Item dragstart");
    EXPECT_EQ(j.back(), "Item dragend");
    EXPECT_EQ(j[j.size() - 2].rfind("Item dragupdate", 0), 0u);
    EXPECT_EQ(grabs->GetHeldWidget(), nullptr);
    EXPECT_EQ(Widget("TGMDragProxy"), nullptr);
}

TEST_F(TouchGrabTest, ADragElsewhereDropsTheHoldAndRemovesTheProxy) {
    Tap({50, 50});
    TouchGrabJournal().clear();
    Drag({150, 50}, 60);  // starts on the slot
    EXPECT_EQ(TouchGrabJournal().front(), "Item grabcancel");
    EXPECT_EQ(grabs->GetHeldWidget(), nullptr);
    EXPECT_EQ(grabs->GetProxy(), nullptr);
    EXPECT_EQ(Widget("TGMDragProxy"), nullptr);
}

TEST_F(TouchGrabTest, SlotsAreHeldWithoutAProxyAndOtherWidgetsAreOrdinaryTaps) {
    struct Case {
        vec2 at;
        bool held;
    };
    const Case cases[] = {{{150, 50}, true}, {{250, 50}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(grabs->TouchGrab(CWidget::Cast(hierarchy->GetWidgetAt(c.at, false)), c.at), c.held) << c.at.x;
        EXPECT_EQ(grabs->GetHeldWidget() != nullptr, c.held) << c.at.x;
        EXPECT_EQ(grabs->GetProxy(), nullptr) << c.at.x;
        grabs->CancelGrab();
    }
    EXPECT_FALSE(grabs->TouchGrab(nullptr, {0, 0}));
}

TEST_F(TouchGrabTest, ASecondPickupReusesTheProxyAndNoHandMeansNoProxy) {
    std::shared_ptr<CWidget> item = Widget("Item");
    ASSERT_TRUE(grabs->TouchGrab(item, {50, 50}));
    std::shared_ptr<CTouchDragProxy> proxy = grabs->GetProxy();
    grabs->ReleaseGrab(item, false);  // released, proxy kept
    EXPECT_EQ(TouchGrabJournal().back(), "Item grabcancel");
    ASSERT_TRUE(grabs->TouchGrab(item, {50, 50}));
    EXPECT_EQ(grabs->GetProxy(), proxy);
    grabs->CancelGrab();
    EXPECT_EQ(grabs->GetProxy(), nullptr);

    inventory->hand.reset();  // an inventory without a hand widget
    ASSERT_TRUE(grabs->TouchGrab(item, {50, 50}));
    EXPECT_EQ(grabs->GetHeldWidget(), item);
    EXPECT_EQ(grabs->GetProxy(), nullptr);
}

TEST_F(TouchGrabTest, DeletedItemsAndTargetsAreAbsentAndALeftHoldIsLogged) {
    Tap({50, 50});
    std::shared_ptr<CTouchDragProxy> proxy = grabs->GetProxy();
    hierarchy->DestroyObject(std::static_pointer_cast<IHierarchyObject>(Widget("Item")));
    EXPECT_EQ(grabs->GetHeldWidget(), nullptr);
    EXPECT_EQ(proxy->GetTarget(), nullptr);
    TouchGrabJournal().clear();
    Drag({420, 420}, 60);  // the proxy forwards to nobody
    Tap({250, 50});
    EXPECT_TRUE(TouchGrabJournal().empty());

    reftest::LogCapture log;
    {
        CTouchGrabManager local;
        ASSERT_TRUE(local.TouchGrab(Widget("Slot"), {150, 50}));
    }
    EXPECT_TRUE(log.Has('e', "GrabManager: Object still grabbed when destoying GrabManager"));
}

}  // namespace
