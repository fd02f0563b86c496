// The minigame piece as data and as minigames use it: its registration
// (fields in order with their defaults, the events with their values), the
// fields written by the engine's writers and read back in both stored forms,
// the texture copy taken at load (not in editor hierarchies) that brings a
// cleared texture back, the saved values and state bits, what makes a
// piece interactive and active, and the minigame a piece belongs to.

#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace piecetest {

// A concrete minigame, for the pieces' search of their minigame by class.
class CPieceTestMinigame : public zk::CBaseMinigame {
    ZK_RTTI_CLASS(CPieceTestMinigame)
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CPieceTestMinigame, zk::CBaseMinigame, 0)

namespace {

using ZarnelTest::EStoredForm;
using zk::vec2;

// --- Registration ---------------------------------------------------------------

TEST(PieceDeclaration, TheTwentyFieldsAndTheActionEntryInOrderWithoutDescriptions) {
    const uint32_t named = zk::kFieldNamedValues;
    const uint32_t dropDown = zk::kFieldDropDown;
    actiontest::ExpectDeclaredFields({{"CMinigameObject",
                                       {{"Render after children", 0, ""},
                                        {"Over cursor", named, ""},
                                        {"Hide over cursor with empty texture", 0, ""},
                                        {"Auto MOve On Top", 0, ""},
                                        {"Index saved X", 0, ""},
                                        {"Index saved Y", 0, ""},
                                        {"State 0", 0, ""},
                                        {"State 1", 0, ""},
                                        {"Texture copy", 0, ""},
                                        {"Allow Tap", 0, ""},
                                        {"Allow Drag", 0, ""},
                                        {"Allow simple touch", 0, ""},
                                        {"Allow Grab", 0, ""},
                                        {"Allow fast grab", 0, ""},
                                        {"Hide cursor on grab", 0, ""},
                                        {"Move with drag", 0, ""},
                                        {"Drag with offset", 0, ""},
                                        {"Drag default rendergroup", 0, ""},
                                        {"Saved Position", 0, ""},
                                        {"Saved Rotation", 0, ""},
                                        {"Events.OnFirstTouch", dropDown, ""}}}},
                                     named | dropDown);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CMinigameObject", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CLogicObject::GetStaticTypeInfo());
    zk::FieldPtr entry = type->FindField("Events.OnFirstTouch");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetDropDownProvider(), &zk::ActionClassDropDownProvider);
    EXPECT_EQ(entry->GetCategory(), "Events");
}

TEST(PieceDeclaration, TheEventsInOrderWithTheGestureOfTheSimpleTouches) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CMinigameObject", false);
    ASSERT_TRUE(type);
    std::vector<std::string> names;
    for (const auto& trigger : type->GetOwnTriggers()) names.push_back(trigger->GetName());
    EXPECT_EQ(names,
              (std::vector<std::string>{"OnRotationEnd", "OnFirstTouch", "OnSimpleTouchStart", "OnSimpleTouchUpdate",
                                        "OnSimpleTouchEnd", "OnSimpleTouchCancel", "OnGetExpectedGestures"}));
    for (const auto& trigger : type->GetOwnTriggers()) {
        SCOPED_TRACE(trigger->GetName());
        const bool gesture = trigger->GetName().rfind("OnSimpleTouch", 0) == 0;
        EXPECT_EQ(trigger->GetFunctionType(),
                  gesture ? zk::GetSignatureOf<void (*)(zk::SGestureEventInfo*)>() : zk::GetSignatureOf<void (*)()>());
    }
}

TEST(PieceDeclaration, AFreshPieceHasTheConstructorsDefaults) {
    std::shared_ptr<zk::CRttiClass> made;
    zk::CMinigameObject::GetStaticTypeInfo()->CreateInstance(made, zk::MORL_GUID(), "Fresh");
    auto piece = zk::rtti_pointer_cast<zk::CMinigameObject>(made);
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->m_RenderAfterChildren);
    EXPECT_EQ(piece->m_OverCursor, 0);
    EXPECT_TRUE(piece->m_HideOverCursorWithEmptyTexture);
    EXPECT_FALSE(piece->m_AutoMoveOnTop);
    EXPECT_EQ(piece->m_IndexSavedX, -1);
    EXPECT_EQ(piece->m_IndexSavedY, -1);
    EXPECT_FALSE(piece->m_State0);
    EXPECT_FALSE(piece->m_State1);
    EXPECT_EQ(piece->m_TextureCopy, "");
    EXPECT_TRUE(piece->m_AllowTap);
    EXPECT_FALSE(piece->m_AllowDrag);
    EXPECT_FALSE(piece->m_AllowSimpleTouch);
    EXPECT_FALSE(piece->m_AllowGrab);
    EXPECT_FALSE(piece->m_AllowFastGrab);
    EXPECT_FALSE(piece->m_HideCursorOnGrab);
    EXPECT_TRUE(piece->m_MoveWithDrag);
    EXPECT_FALSE(piece->m_DragWithOffset);
    EXPECT_FALSE(piece->m_DragDefaultRenderGroup);
    EXPECT_EQ(piece->m_SavedPosition, (vec2{0, 0}));
    EXPECT_FLOAT_EQ(piece->m_SavedRotation, 0.0f);
    EXPECT_FALSE(piece->IsRotationAllowed());
    EXPECT_FALSE(piece->IsPointerOver());
    EXPECT_FALSE(piece->IsHighlightOn());
    EXPECT_FLOAT_EQ(piece->GetHighlightPhase(), 0.0f);
    EXPECT_EQ(piece->GetInputPosition(), (vec2{0, 0}));
    EXPECT_FALSE(piece->GetLastDropObject());
    EXPECT_FALSE(piece->IsInPlace());
}

// Every field of the piece given a value other than its default, as a file
// holds it.
const struct {
    const char* field;
    const char* text;
} kStoredFields[] = {
    {"Render after children", "1"},
    {"Over cursor", "9"},
    {"Hide over cursor with empty texture", "0"},
    {"Auto MOve On Top", "1"},
    {"Index saved X", "3"},
    {"Index saved Y", "4"},
    {"State 0", "1"},
    {"State 1", "1"},
    {"Allow Tap", "0"},
    {"Allow Drag", "1"},
    {"Allow simple touch", "1"},
    {"Allow Grab", "1"},
    {"Allow fast grab", "1"},
    {"Hide cursor on grab", "1"},
    {"Move with drag", "0"},
    {"Drag with offset", "1"},
    {"Drag default rendergroup", "1"},
    {"Saved Position", "12:34"},
    {"Saved Rotation", "1.5"},
};

void ExpectStoredValues(const zk::CMinigameObject& piece) {
    EXPECT_TRUE(piece.m_RenderAfterChildren);
    EXPECT_EQ(piece.m_OverCursor, 9);
    EXPECT_FALSE(piece.m_HideOverCursorWithEmptyTexture);
    EXPECT_TRUE(piece.m_AutoMoveOnTop);
    EXPECT_EQ(piece.m_IndexSavedX, 3);
    EXPECT_EQ(piece.m_IndexSavedY, 4);
    EXPECT_TRUE(piece.m_State0);
    EXPECT_TRUE(piece.m_State1);
    EXPECT_FALSE(piece.m_AllowTap);
    EXPECT_TRUE(piece.m_AllowDrag);
    EXPECT_TRUE(piece.m_AllowSimpleTouch);
    EXPECT_TRUE(piece.m_AllowGrab);
    EXPECT_TRUE(piece.m_AllowFastGrab);
    EXPECT_TRUE(piece.m_HideCursorOnGrab);
    EXPECT_FALSE(piece.m_MoveWithDrag);
    EXPECT_TRUE(piece.m_DragWithOffset);
    EXPECT_TRUE(piece.m_DragDefaultRenderGroup);
    EXPECT_EQ(piece.m_SavedPosition, (vec2{12, 34}));
    EXPECT_FLOAT_EQ(piece.m_SavedRotation, 1.5f);
}

std::shared_ptr<zk::CMinigameObject> FindPiece(zk::CHierarchy& hierarchy, const std::string& name) {
    zk::HierarchyObjectPtr found = ZarnelTest::FindDescendant(hierarchy.GetRoot(), name);
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(found);
    return object ? zk::rtti_pointer_cast<zk::CMinigameObject>(object->GetSelf()) : nullptr;
}

// Saves a scene with the piece "Tile" (its fields given by the texts) in
// both forms.
bool SavePieceScene(const std::string& folder, const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& texts) {
    return ZarnelTest::SaveBuiltScene(
        folder, name,
        [&](zk::CHierarchy& hierarchy, const zk::HierarchyObjectPtr& scene) {
            zk::CHierarchyObject* tile =
                zk::CHierarchyObject::From(hierarchy.CreateObject("CMinigameObject", "Tile", scene));
            ASSERT_TRUE(tile);
            for (const auto& [field, text] : texts) ZarnelTest::SetField(*tile, field, text);
        },
        true);
}

TEST(PieceStoredFields, EveryFieldComesBackFromTheMapFileAndItsTwin) {
    ZarnelTest::TempFolder folder("piecestored");
    ASSERT_TRUE(folder.Made());
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& f : kStoredFields) texts.emplace_back(f.field, f.text);
    ASSERT_TRUE(SavePieceScene(folder.Root(), "Stored", texts));
    for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
        SCOPED_TRACE(ZarnelTest::FormName(form));
        auto hierarchy = ZarnelTest::MakeHierarchy("PieceStored");
        ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*hierarchy, folder.Root(), "Stored", form));
        auto tile = FindPiece(*hierarchy, "Tile");
        ASSERT_TRUE(tile);
        ExpectStoredValues(*tile);
        hierarchy->Finalize();
    }
}

// --- Texture copy ---------------------------------------------------------------

TEST(PieceTextureCopy, TheLoadKeepsTheTextureAsItsCopyExceptInAnEditorHierarchy) {
    const struct {
        const char* name;
        const char* texture;
        const char* storedCopy;
        bool editor;
        const char* copy;
    } cases[] = {
        {"a texture becomes the copy", "piece.png", "", false, "piece.png"},
        {"a texture replaces a stored copy", "piece.png", "stale.png", false, "piece.png"},
        {"without a texture the stored copy stays", "", "stale.png", false, "stale.png"},
        {"an editor hierarchy keeps no copy", "piece.png", "stale.png", true, ""},
    };
    ZarnelTest::TempFolder folder("piececopy");
    ASSERT_TRUE(folder.Made());
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "Copy" + std::to_string(index++);
        ASSERT_TRUE(SavePieceScene(folder.Root(), name, {{"Texture Name", c.texture}, {"Texture copy", c.storedCopy}}));
        for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
            SCOPED_TRACE(ZarnelTest::FormName(form));
            auto hierarchy = ZarnelTest::MakeHierarchy("PieceCopy", c.editor);
            ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*hierarchy, folder.Root(), name, form));
            auto tile = FindPiece(*hierarchy, "Tile");
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->m_TextureCopy, c.copy);
            hierarchy->Finalize();
        }
    }
}

TEST(PieceTextureCopy, AClearedTextureIsAnsweredFromTheCopyAndRestoredFromIt) {
    ZarnelTest::TempFolder folder("piecerestore");
    ASSERT_TRUE(folder.Made());
    ASSERT_TRUE(SavePieceScene(folder.Root(), "Restore", {{"Texture Name", "piece.png"}}));
    auto hierarchy = ZarnelTest::MakeHierarchy("PieceRestore");
    ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*hierarchy, folder.Root(), "Restore", EStoredForm::kMapFile));
    auto tile = FindPiece(*hierarchy, "Tile");
    ASSERT_TRUE(tile);
    EXPECT_FALSE(tile->IsTextureNameEmpty());
    EXPECT_TRUE(tile->IsInteractive());

    tile->SetTextureName("");
    EXPECT_TRUE(tile->IsTextureNameEmpty());
    EXPECT_EQ(tile->CPanel::GetTextureName(), "");
    EXPECT_EQ(tile->GetTextureName(), "piece.png") << "answered from the copy";
    EXPECT_EQ(tile->m_TextureCopy, "piece.png") << "an empty name is not copied";
    EXPECT_FALSE(tile->IsInteractive());
    tile->RestoreTexture();
    EXPECT_EQ(tile->CPanel::GetTextureName(), "piece.png");
    EXPECT_TRUE(tile->IsInteractive());

    // A new texture becomes the copy; restoring a texture that is there
    // changes nothing.
    tile->SetTextureName("other.png");
    EXPECT_EQ(tile->m_TextureCopy, "other.png");
    tile->m_TextureCopy = "third.png";
    tile->RestoreTexture();
    EXPECT_EQ(tile->CPanel::GetTextureName(), "other.png");
    EXPECT_EQ(tile->GetTextureName(), "other.png");
    hierarchy->Finalize();
}

// --- Saved values and the active state -----------------------------------------

std::shared_ptr<zk::CMinigameObject> FreshPiece() {
    std::shared_ptr<zk::CRttiClass> made;
    zk::CMinigameObject::GetStaticTypeInfo()->CreateInstance(made, zk::MORL_GUID(), "Fresh");
    return zk::rtti_pointer_cast<zk::CMinigameObject>(made);
}

TEST(PieceSavedValues, TheStateBitsAnswerByIndexAndAnIndexPastOneIsIgnored) {
    auto piece = FreshPiece();
    ASSERT_TRUE(piece);
    piece->SetState(0, true);
    piece->SetState(1, false);
    bool out = false;
    EXPECT_TRUE(piece->GetState(0, out));
    EXPECT_TRUE(out);
    out = true;
    EXPECT_FALSE(piece->GetState(1, out));
    EXPECT_FALSE(out);
    piece->SetState(1, true);
    EXPECT_TRUE(piece->m_State1);
    for (int index : {2, 7, -1}) {
        SCOPED_TRACE(index);
        piece->SetState(index, false);
        EXPECT_TRUE(piece->m_State0 && piece->m_State1) << "nothing set";
        for (bool before : {false, true}) {
            out = before;
            EXPECT_FALSE(piece->GetState(index, out));
            EXPECT_EQ(out, before) << "left as it was";
        }
    }
}

TEST(PieceSavedValues, TheSavedPlaceIndexAndRotationAreKeptForTheMinigame) {
    auto piece = FreshPiece();
    ASSERT_TRUE(piece);
    int32_t x = 0;
    int32_t y = 0;
    piece->GetSavedIndex(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    piece->SetSavedIndex(2, 5);
    piece->GetSavedIndex(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 5);
    piece->SetSavedPosition(vec2{7, 8});
    piece->SetSavedRotation(0.75f);
    EXPECT_EQ(piece->GetSavedPosition(), (vec2{7, 8}));
    EXPECT_FLOAT_EQ(piece->GetSavedRotation(), 0.75f);
    EXPECT_EQ(piece->GetPosition(), (vec2{0, 0})) << "the piece itself stays";
    EXPECT_FLOAT_EQ(piece->GetRotation(), 0.0f);
}

TEST(PieceActiveState, ActiveWhenVisibleWithATextureTakingInputAndEnabled) {
    ZarnelTest::TempFolder folder("pieceactive");
    ASSERT_TRUE(folder.Made());
    ASSERT_TRUE(SavePieceScene(folder.Root(), "Active", {{"Texture Name", "piece.png"}}));
    const struct {
        const char* name;
        bool visible, texture, input, enabled;
        bool interactive, active;
    } cases[] = {
        {"all", true, true, true, true, true, true},           {"hidden", false, true, true, true, false, false},
        {"no texture", true, false, true, true, false, false}, {"no input", true, true, false, true, true, false},
        {"disabled", true, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hierarchy = ZarnelTest::MakeHierarchy("PieceActive");
        ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*hierarchy, folder.Root(), "Active", EStoredForm::kMapFile));
        auto tile = FindPiece(*hierarchy, "Tile");
        ASSERT_TRUE(tile);
        tile->SetVisible(c.visible);
        if (!c.texture) tile->SetTextureName("");
        if (c.input)
            tile->EnableInput();
        else
            tile->DisableInput();
        tile->SetEnabled(c.enabled);
        EXPECT_EQ(tile->IsInputEnabled(), c.input);
        EXPECT_EQ(tile->IsInteractive(), c.interactive);
        EXPECT_EQ(tile->IsActive(), c.active);
        hierarchy->Finalize();
    }
}

// --- The minigame of a piece --------------------------------------------------

TEST(PieceMinigame, APieceFindsTheNearestParentOfTheClassAskedFor) {
    auto hierarchy = ZarnelTest::MakeHierarchy("PieceMinigame");
    auto made = [&](const char* className, const char* name, const zk::HierarchyObjectPtr& parent) {
        return hierarchy->CreateObject(className, name, parent);
    };
    zk::HierarchyObjectPtr outer = made("CPieceTestMinigame", "Outer", hierarchy->GetRoot());
    zk::HierarchyObjectPtr inner = made("CBaseMinigame", "Inner", outer);
    zk::HierarchyObjectPtr group = made("CWidget", "Group", inner);
    zk::HierarchyObjectPtr piece = made("CMinigameObject", "Tile", group);
    zk::HierarchyObjectPtr loose = made("CMinigameObject", "Loose", hierarchy->GetRoot());
    ASSERT_TRUE(outer && inner && group && piece && loose);
    auto tile = zk::rtti_pointer_cast<zk::CMinigameObject>(zk::CHierarchyObject::From(piece)->GetSelf());
    auto alone = zk::rtti_pointer_cast<zk::CMinigameObject>(zk::CHierarchyObject::From(loose)->GetSelf());
    ASSERT_TRUE(tile && alone);
    auto held = [](const zk::HierarchyObjectPtr& object) { return zk::CHierarchyObject::From(object)->GetSelf(); };
    EXPECT_EQ(std::static_pointer_cast<zk::CRttiClass>(tile->GetMinigame<zk::CBaseMinigame>()), held(inner));
    EXPECT_EQ(std::static_pointer_cast<zk::CRttiClass>(tile->GetMinigame<CPieceTestMinigame>()), held(outer));
    EXPECT_EQ(std::static_pointer_cast<zk::CRttiClass>(tile->GetMinigame<zk::CWidget>()), held(group));
    EXPECT_FALSE(alone->GetMinigame<zk::CBaseMinigame>());
    EXPECT_FALSE(alone->GetMinigame<CPieceTestMinigame>());
    hierarchy->Finalize();
}

}  // namespace
}  // namespace piecetest
