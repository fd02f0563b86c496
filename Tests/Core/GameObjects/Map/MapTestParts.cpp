#include "Tests/Core/GameObjects/Map/MapTestParts.h"

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace maptest {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void AddSwitcherRow(projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& parent,
                    const std::vector<std::pair<std::string, std::shared_ptr<zk::CProject_Location>>>& switchers,
                    const zk::vec2& first, float step) {
    zk::vec2 at = first;
    for (const auto& [name, target] : switchers) {
        auto way = projecttest::AddPlaced<zk::CLocationSwitcher>(file, name, parent, at, {100.0f, 80.0f});
        ASSERT_TRUE(way) << name;
        way->m_Target = target;
        at.x += step;
    }
}

zk::vec2 MiddleOnScreen(zk::CHierarchyObject2D& widget) {
    return widget.LocalToGlobal(zk::vec2{widget.GetWidth() * 0.5f, widget.GetHeight() * 0.5f}, true);
}

void AdvanceInFrames(projecttest::MapGame& game, double seconds, double frame) {
    for (double done = 0.0; done < seconds - 1e-6; done += frame) game.Frames(1, frame);
}

const uint32_t kMapCheckedFlags =
    zk::kFieldFlag1 | zk::kFieldResourceName | zk::kFieldDisplayedText | zk::kFieldNamedValues | zk::kFieldDropDown;

std::string KeyOf(const SMapFieldRow& row) {
    return std::string(row.group).empty() ? row.name : std::string(row.group) + "." + row.name;
}

namespace {

void ExpectEvent(const zk::CClassField& field) {
    EXPECT_LE(field.GetTypeCode(), 1) << "an event holds no value";
    const zk::DropDownProvider provider = field.GetDropDownProvider();
    ASSERT_TRUE(provider);
    const std::shared_ptr<zk::CDropDownList> list = provider();
    ASSERT_TRUE(list);
    EXPECT_GT(list->GetCount(), 1) << "the event offers the action classes";
}

}  // namespace

void ExpectOwnFieldTable(const zk::ClassTypeInfoPtr& type, const std::vector<SMapFieldRow>& rows,
                         const zk::ClassTypeInfoPtr& made) {
    ASSERT_TRUE(type);
    std::vector<std::string> keys, expectedKeys;
    for (const zk::FieldPtr& field : type->GetOwnFields()) keys.push_back(field->GetFullName());
    for (const SMapFieldRow& row : rows) expectedKeys.push_back(KeyOf(row));
    EXPECT_EQ(keys, expectedKeys);

    std::shared_ptr<zk::CRttiClass> fresh;
    (made ? made : type)->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh);
    for (size_t i = 0; i < rows.size() && i < type->GetOwnFields().size(); ++i) {
        const SMapFieldRow& expected = rows[i];
        const zk::FieldPtr& field = type->GetOwnFields()[i];
        SCOPED_TRACE(KeyOf(expected));
        EXPECT_EQ(field->GetGroup(), expected.group);
        EXPECT_EQ(field->GetCategory(), expected.category);
        EXPECT_EQ(field->GetDescription(), expected.description);
        EXPECT_EQ(field->GetFlags() & kMapCheckedFlags, expected.flags);
        EXPECT_EQ(field->GetFileFilter(), expected.image ? std::string(zk::kImageFileFilter) : std::string());
        if (!expected.defaultText) {
            ExpectEvent(*field);
            continue;
        }
        if (expected.flags & zk::kFieldNamedValues)
            EXPECT_FALSE(field->GetDropDownProvider()) << "no provider for choices";
        std::shared_ptr<zk::IProperty> property = fresh->GetProperty(field);
        ASSERT_TRUE(property);
        EXPECT_EQ(property->GetString(), expected.defaultText);
    }
}

}  // namespace maptest
