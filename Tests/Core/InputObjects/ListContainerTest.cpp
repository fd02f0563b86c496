// The list container the global actions list is shown in: items copied
// from the template one under another, filled through the mappings, found
// by a mapped value and cleared back to the template.

#include "Tests/Core/InputObjects/ActionListSupport.h"
#include "Tests/Core/InputObjects/GamepadScene.h"

#include <gtest/gtest.h>

namespace gamepadtest {
namespace {

using namespace zk;

class ListContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Build([](CHierarchy& h) {
            AddActionList(h);
            AddAs<CListContainer>(h, "CListContainer", "Empty");
        }));
        list = scene.Find<CListContainer>("List");
        row = scene.Find<CWidget>("Row");
    }
    CHierarchyObject* Item(int index) { return list->FindItem(index); }

    GamepadScene scene;
    std::shared_ptr<CListContainer> list;
    std::shared_ptr<CWidget> row;
};

struct MappingCase {
    const char* mapping;
    const char* key;
    bool found;
    const char* object;
    const char* property;
};

TEST_F(ListContainerTest, AMappingNeedsItsKeyAnEqualsSignAnArrowAndAProperty) {
    const MappingCase cases[] = {
        {"text=Label->Text", "text", true, "Label", "Text"},
        {"icon=Icon->Texture Name", "icon", true, "Icon", "Texture Name"},
        {"text=Label", "text", false, "", ""},
        {"text=Label->", "text", false, "", ""},
        {"text=Label->Text", "tex", false, "", ""},
        {"textual=Label->Text", "text", false, "", ""},
    };
    for (const MappingCase& c : cases) {
        CListContainer probe;
        probe.AddMapping(c.mapping);
        std::string object, property;
        EXPECT_EQ(probe.FindMapping(c.key, object, property), c.found) << c.mapping << " / " << c.key;
        EXPECT_EQ(object, c.object) << c.mapping;
        EXPECT_EQ(property, c.property) << c.mapping;
    }
}

TEST_F(ListContainerTest, ItemsStackDownwardsNamedInOrderAndFilledThroughTheMappings) {
    EXPECT_FALSE(row->IsVisible());  // the template hides when the list loads
    list->AddItem({{"text", "Jump"}, {"icon", "btn_a.png"}, {"unmapped", "x"}});
    list->AddItem({{"text", "Run"}});
    list->AddItem({{"text", "Swim"}, {"highlight", "1"}});
    ASSERT_EQ(list->GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        CHierarchyObject* item = Item(i);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetName(), "item_" + std::to_string(i));
        CWidget* widget = CWidget::From(item->GetObjectSelf().get());
        EXPECT_TRUE(widget->IsVisible());
        EXPECT_EQ(widget->GetPosition(), (vec2{0.0f, -20.0f * i}));
    }
    EXPECT_EQ(ListRows(*list), (std::vector<std::string>{"Jump|btn_a.png|", "Run||", "Swim||1"}));
    EXPECT_EQ(list->FindItemIndex("text", "Run"), 1);
    EXPECT_EQ(list->FindItemIndex("text", "Fly"), -1);
    EXPECT_EQ(list->FindItemIndex("unmapped", "x"), -1);

    list->UpdateItem(1, {{"icon", "btn_b.png"}, {"progress", "0.5"}});
    list->UpdateItem(7, {{"icon", "nowhere.png"}});  // no such item
    EXPECT_EQ(list->GetItemValue(1, "icon"), "btn_b.png");
    EXPECT_EQ(list->GetItemValue(1, "progress"), "0.5");
    std::shared_ptr<CHierarchyObject> icon = list->FindItemChild(1, {{"icon", ""}});
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetName(), "Icon");
    EXPECT_EQ(icon->GetParentRaw(), Item(1));
    EXPECT_FALSE(list->FindItemChild(5, {{"icon", ""}}));
    EXPECT_FALSE(list->FindItemChild(1, {{"unmapped", ""}}));
}

TEST_F(ListContainerTest, ClearingKeepsOnlyTheTemplateAndStartsAgainAtTheTop) {
    for (const char* text : {"A", "B", "C"}) list->AddItem({{"text", text}});
    list->Clear();
    EXPECT_EQ(list->GetItemCount(), 0);
    ASSERT_EQ(list->GetChildren().size(), 1u);
    EXPECT_EQ(list->GetChildren()[0]->GetName(), "Row");
    EXPECT_FALSE(row->IsVisible());
    list->AddItem({{"text", "D"}});
    ASSERT_TRUE(Item(0));
    EXPECT_EQ(CWidget::From(Item(0)->GetObjectSelf().get())->GetPosition(), (vec2{0.0f, 0.0f}));
    EXPECT_EQ(ListRows(*list), (std::vector<std::string>{"D||"}));
}

TEST_F(ListContainerTest, WithoutATemplateNothingIsAdded) {
    auto empty = scene.Find<CListContainer>("Empty");
    empty->AddMapping("text=RowCaption->Select Text");
    empty->AddItem({{"text", "Lost"}});
    EXPECT_EQ(empty->GetItemCount(), 0);
    EXPECT_TRUE(empty->GetChildren().empty());
    EXPECT_EQ(empty->FindItemIndex("text", "Lost"), -1);
    empty->Clear();
}

}  // namespace
}  // namespace gamepadtest
