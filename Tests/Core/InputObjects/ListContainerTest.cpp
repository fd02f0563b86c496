// The list container the global actions list is shown in: items copied
// from the template one under another, filled through the mappings, found
// by a mapped value and cleared back to the template, or refilled in
// place.

#include "Tests/Core/InputObjects/ActionListSupport.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/RTTI/Property.h"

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

TEST_F(ListContainerTest, ARefillRewritesTheEarlierRowsAsFreshCopiesWouldRead) {
    list->AddItem({{"text", "A"}, {"icon", "a.png"}});
    list->AddItem({{"text", "B"}, {"highlight", "1"}});
    list->AddItem({{"text", "C"}});
    list->UpdateItem(1, {{"progress", "0.5"}});
    const std::vector<CHierarchyObject*> before = {Item(0), Item(1), Item(2)};

    list->BeginRefill();
    list->AddItem({{"text", "B"}});
    list->AddItem({{"text", "D"}, {"icon", "d.png"}});
    list->EndRefill();

    // The same two row objects, in place and in order; the third is gone.
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(Item(0), before[0]);
    EXPECT_EQ(Item(1), before[1]);
    EXPECT_FALSE(Item(2));
    ASSERT_EQ(list->GetChildren().size(), 3u);
    // What the values do not set reads as in the template again: the old
    // icon, highlight and progress are gone.
    EXPECT_EQ(ListRows(*list, true), (std::vector<std::string>{"B|||", "D|d.png||"}));
    EXPECT_EQ(CWidget::From(Item(1)->GetObjectSelf().get())->GetPosition(), (vec2{0.0f, -20.0f}));
    EXPECT_EQ(list->FindItemIndex("text", "D"), 1);
    EXPECT_EQ(list->FindItemIndex("text", "C"), -1);

    // A longer refill copies the template past the kept rows.
    list->BeginRefill();
    for (const char* text : {"E", "F", "G"}) list->AddItem({{"text", text}});
    list->EndRefill();
    EXPECT_EQ(Item(0), before[0]);
    EXPECT_EQ(ListRows(*list), (std::vector<std::string>{"E||", "F||", "G||"}));
    ASSERT_TRUE(Item(2));
    EXPECT_EQ(Item(2)->GetName(), "item_2");
    EXPECT_TRUE(CWidget::From(Item(2)->GetObjectSelf().get())->IsVisible());
    EXPECT_FALSE(row->IsVisible());

    // An empty refill leaves only the template.
    list->BeginRefill();
    list->EndRefill();
    EXPECT_EQ(list->GetItemCount(), 0);
    ASSERT_EQ(list->GetChildren().size(), 1u);
    EXPECT_EQ(list->GetChildren()[0]->GetName(), "Row");
}

TEST_F(ListContainerTest, ARefillAfterATemplateChangeCopiesTheNewTemplate) {
    list->AddItem({{"text", "A"}});
    CHierarchyObject* old = Item(0);
    auto other = scene.Find<CWidget>("Row");
    ASSERT_TRUE(other);
    std::shared_ptr<CHierarchy> hierarchy = list->GetOwnerHierarchy();
    auto copy = CWidget::Cast(hierarchy->CloneObject(other->GetObjectSelf(), list->GetObjectSelf()));
    ASSERT_TRUE(copy);
    copy->SetHeight(30.0f);
    list->SetTemplate(copy);

    list->BeginRefill();
    list->AddItem({{"text", "B"}});
    list->AddItem({{"text", "C"}});
    list->EndRefill();
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_NE(Item(0), old);
    EXPECT_EQ(CWidget::From(Item(1)->GetObjectSelf().get())->GetPosition(), (vec2{0.0f, -30.0f}));
    EXPECT_EQ(ListRows(*list), (std::vector<std::string>{"B||", "C||"}));
    // Only the new template is kept besides the rows: the old one goes as
    // Clear removes every child but the template.
    EXPECT_EQ(list->GetChildren().size(), 3u);
}

TEST_F(ListContainerTest, WithoutATemplateNothingIsAdded) {
    auto empty = scene.Find<CListContainer>("Empty");
    empty->AddMapping("text=RowCaption->Select Text");
    empty->AddItem({{"text", "Lost"}});
    EXPECT_EQ(empty->GetItemCount(), 0);
    EXPECT_TRUE(empty->GetChildren().empty());
    EXPECT_EQ(empty->FindItemIndex("text", "Lost"), -1);
    empty->Clear();
    std::vector<std::string> fonts{"Kept"};
    empty->GatherTemplateFonts(fonts);
    EXPECT_EQ(fonts, (std::vector<std::string>{"Kept"}));
}

TEST_F(ListContainerTest, TheTemplatesLabelFontsAreGatheredTemplateFirstThenDepthFirst) {
    GamepadScene labels;
    ASSERT_TRUE(labels.Build([](CHierarchy& h) {
        auto* list = AddAs<CListContainer>(h, "CListContainer", "Fonts");
        auto labelWithFont = [&h](const char* name, CHierarchyObject* parent, const char* font) {
            CHierarchyObject* label = Add(h, "CLabel", name, parent);
            if (label) label->FindProperty("Font Name", "")->SetString(font);
            return label;
        };
        CHierarchyObject* row = labelWithFont("LabelRow", list, "Title");
        CHierarchyObject* inner = Add(h, "CWidget", "Inner", row);
        labelWithFont("Deep", inner, "Small");
        labelWithFont("Side", row, "Big");
        if (row) list->SetTemplate(row->GetSelf());
    }));
    auto list = labels.Find<CListContainer>("Fonts");
    ASSERT_TRUE(list);
    std::vector<std::string> fonts{"Kept"};
    list->GatherTemplateFonts(fonts);
    EXPECT_EQ(fonts, (std::vector<std::string>{"Kept", "Title", "Small", "Big"}));
}

}  // namespace
}  // namespace gamepadtest
