// The active element on a map written by the engine's writer and loaded
// back, with PNG textures of different sizes on the null back end and the
// real cursor service: named states with their measured sizes, the cursor
// on layer 5 (with the custom "Use" preset), the old "Cursor type" field,
// the hover overlay and its fades, and the class definition.

#include "Tests/Core/GameObjects/Elements/ElementWorld.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/ActiveElementState.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/PassiveElement.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace elementtest {
namespace {

using zk::CActiveElement;
using zk::CActiveElementState;

// The HUD with its cursor-context label (font "ContextFont").
void AddHud(ElementWorld& world) {
    auto hud = world.Add("CHUD", "HUD");
    auto label = world.Add("CLabel", "ContextLabel", hud);
    EXPECT_TRUE(world.Set(label, "Font Name", "ContextFont"));
    EXPECT_TRUE(world.Link(hud, "Cursor context label", label));
}

// A door of 64 x 32 with three states: "Open" (open.png, 100 x 50), "Broken"
// whose picture is missing, and a second "Open" (small.png).
struct DoorMap {
    ElementWorld world;
    std::shared_ptr<CActiveElement> door;

    explicit DoorMap(bool textured = true) {
        world.WritePng("door.png", 64, 32);
        world.WritePng("open.png", 100, 50);
        world.WritePng("small.png", 20, 10);
        auto element = world.Add("CActiveElement", "Door");
        if (textured) EXPECT_TRUE(world.Set(element, "Texture Name", "door.png"));
        EXPECT_TRUE(world.Set(element, "Default Texture", "door.png"));
        EXPECT_TRUE(world.Set(element, "Def Tex Width", "64"));
        EXPECT_TRUE(world.Set(element, "Def Tex Height", "32"));
        for (const char* name : {"Open", "Broken", "Open2"}) {
            auto state = world.Add("CActiveElementState", std::string("States_") + name, element);
            EXPECT_TRUE(world.Set(state, "State Name", name == std::string("Open2") ? "Open" : name));
            EXPECT_TRUE(world.Set(state, "m_Width", "5"));
            EXPECT_TRUE(world.Set(state, "m_Height", "5"));
        }
        EXPECT_TRUE(world.SaveAndLoad("door.morlmap"));
        door = world.FindAs<CActiveElement>("Door");
    }
    std::shared_ptr<CActiveElementState> State(const std::string& child) {
        return world.FindAs<CActiveElementState>("States_" + child);
    }
    // Choosing a state picture as the editor does: through the field.
    void Picture(const std::string& child, const std::string& image) {
        ASSERT_TRUE(State(child)->FindProperty("State Image", "")->SetString(image));
    }
};

TEST(ActiveElementStates, PicturesAreMeasuredThroughTheElement) {
    DoorMap map;
    ASSERT_TRUE(map.door);
    map.Picture("Open", "open.png");
    map.Picture("Broken", "missing.png");
    map.Picture("Open2", "small.png");
    const auto open = map.State("Open");
    EXPECT_TRUE(open->IsSizeOk());
    EXPECT_EQ(open->GetStateWidth(), 100.0f);
    EXPECT_EQ(open->GetStateHeight(), 50.0f);
    const auto broken = map.State("Broken");
    EXPECT_FALSE(broken->IsSizeOk()) << "a picture that cannot be measured";
    EXPECT_EQ(broken->GetStateWidth(), 5.0f) << "keeps its old size";
    EXPECT_EQ(map.State("Open2")->GetStateWidth(), 20.0f);
    EXPECT_EQ(map.door->GetTextureName(), "door.png") << "measuring gives the texture back";
    EXPECT_EQ(map.door->GetImage()->GetImageWidth(), 64.0f);

    std::vector<std::string> names;
    map.door->GetStateNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Default", "Open", "Broken", "Open"}));
}

TEST(ActiveElementStates, SetStateSwitchesPictureAndSize) {
    DoorMap map;
    ASSERT_TRUE(map.door);
    map.Picture("Open", "open.png");
    map.Picture("Broken", "missing.png");
    map.Picture("Open2", "small.png");
    const struct {
        const char* name;
        bool resize;
        bool answer;
        const char* state;
        const char* texture;
        float width, height;
    } rows[] = {
        {"Open", true, true, "Open", "open.png", 100, 50},  // the first "Open" in list order
        {"Default", false, true, "Default", "door.png", 100, 50},
        {"Broken", true, true, "Broken", "missing.png", 64, 32},    // "SizeOk" false: the default size
        {"default", true, false, "Broken", "missing.png", 64, 32},  // not the default state
        {"Nowhere", true, false, "Broken", "missing.png", 64, 32},
        {"", true, false, "Broken", "missing.png", 64, 32},
        {"Default", true, true, "Default", "door.png", 64, 32},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(map.door->SetState(row.name, row.resize), row.answer);
        EXPECT_EQ(map.door->GetCurState(), row.state);
        EXPECT_EQ(map.door->GetTextureName(), row.texture);
        EXPECT_EQ(map.door->GetWidth(), row.width);
        EXPECT_EQ(map.door->GetHeight(), row.height);
    }
}

TEST(ActiveElementStates, DefaultSizesOfZero) {
    DoorMap map;
    ASSERT_TRUE(map.door);
    map.door->m_DefaultWidth = 0;
    map.door->m_DefaultHeight = 0;
    ASSERT_TRUE(map.door->FindProperty("Width", "")->SetFloat(70.0f));
    ASSERT_TRUE(map.door->FindProperty("Height", "")->SetFloat(30.0f));
    map.door->m_DefaultWidth = 0;
    map.door->m_DefaultHeight = 0;
    ASSERT_TRUE(map.door->SetState("Default", true));
    EXPECT_EQ(map.door->GetWidth(), 70.0f) << "both 0: the size is left alone";
    EXPECT_EQ(map.door->GetHeight(), 30.0f);
    map.door->m_DefaultHeight = 40;
    ASSERT_TRUE(map.door->SetState("Default", true));
    EXPECT_EQ(map.door->GetWidth(), 0.0f) << "one of them 0: both are applied";
    EXPECT_EQ(map.door->GetHeight(), 40.0f);
}

TEST(ActiveElementStates, ReflectedCallsAndTheSavedState) {
    DoorMap map;
    ASSERT_TRUE(map.door);
    map.Picture("Open", "open.png");
    ASSERT_TRUE(map.door->SetState("Open", true));
    // Saved with the element; loading does not switch again.
    map.world.log.Clear();
    const std::string path = map.world.Game() + "/door2.morlmap";
    ASSERT_TRUE(map.world.Loaded()->Save(path, ""));
    std::shared_ptr<zk::CHierarchy> reloaded = zk::CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(reloaded->Load(path, true));
    auto door = projecttest::FindAs<CActiveElement>(reloaded, "Door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->GetCurState(), "Open");
    EXPECT_EQ(door->GetTextureName(), "open.png");
    EXPECT_TRUE(map.world.log.Errors().empty());
    reloaded->Finalize();
}

TEST(ActiveElementCursor, LayerFiveShowsTheUsePresetOrTheType) {
    const struct {
        int type;
        const char* custom;
        const char* shown;
    } rows[] = {
        {9, "", "Use"},
        {9, "cursors/door_use", "cursors/door_use"},
        {19, "cursors/door_use", "Speech"},  // a custom preset only for "Use"
        {34, "", "Comment"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        ElementWorld world;
        auto element = world.Add("CActiveElement", "Door");
        world.Set(element, "Cursor Type", std::to_string(row.type));
        world.Set(element, "Custom Use Cursor", row.custom);
        ASSERT_TRUE(world.SaveAndLoad());
        auto door = world.FindAs<CActiveElement>("Door");
        ASSERT_TRUE(door);
        EXPECT_EQ(door->GetCursorType(), row.type);
        EXPECT_EQ(ElementWorld::Layer(5), "");
        door->MouseEnter(nullptr, {});
        EXPECT_EQ(ElementWorld::Layer(5), row.shown);
        EXPECT_EQ(ElementWorld::Layer(4), "") << "layer 4 belongs to passive elements";
        door->MouseLeave(nullptr, {});
        EXPECT_EQ(ElementWorld::Layer(5), "");
    }
}

TEST(ActiveElementCursor, ALeaveWithdrawsOnlyItsOwnRequest) {
    ElementWorld world;
    world.Add("CActiveElement", "Door");
    ASSERT_TRUE(world.SaveAndLoad());
    auto door = world.FindAs<CActiveElement>("Door");
    ASSERT_TRUE(door);
    zk::GetCursor()->SetLayerCursor(5, "Gears");
    door->MouseLeave(nullptr, {});
    EXPECT_EQ(ElementWorld::Layer(5), "Gears") << "the element set nothing there";
    door->MouseEnter(nullptr, {});
    EXPECT_EQ(ElementWorld::Layer(5), "Use");
    door->MouseLeave(nullptr, {});
    EXPECT_EQ(ElementWorld::Layer(5), "");
}

TEST(ActiveElementCursor, TheOldCursorTypeFieldLoadsIntoTheNewOne) {
    ElementWorld world;
    auto element = world.Add("CActiveElement", "Door");
    ASSERT_TRUE(world.Set(element, "Cursor Type", "19"));
    int replaced = 0;
    ASSERT_TRUE(world.SaveAndLoad("old.morlmap", [&](std::string& text) {
        for (size_t at = text.find("Cursor Type"); at != std::string::npos; at = text.find("Cursor Type", at)) {
            text.replace(at, 11, "Cursor type");
            ++replaced;
        }
    }));
    EXPECT_EQ(replaced, 1);
    auto door = world.FindAs<CActiveElement>("Door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->GetCursorType(), 19);
}

TEST(PassiveElementCursor, LayerFourOnlyWithTheCloseUpCursor) {
    const struct {
        bool closeUp;
        int type;
        const char* shown;
    } rows[] = {{false, 9, ""}, {true, 34, "Comment"}, {true, 7, "Close Up"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        ElementWorld world;
        AddHud(world);
        auto element = world.Add("CPassiveElement", "Picture");
        world.Set(element, "Close up cursor", row.closeUp ? "1" : "0");
        world.Set(element, "Cursor type", std::to_string(row.type));
        world.Set(element, "Cursor Context", "CTX_PICTURE");
        ASSERT_TRUE(world.SaveAndLoad());
        auto picture = world.FindAs<zk::CPassiveElement>("Picture");
        auto hud = world.FindAs<zk::CHUD>("HUD");
        ASSERT_TRUE(picture && hud);
        zk::GetCursor()->SetLayerCursor(4, "Gears");
        if (row.closeUp) zk::GetCursor()->SetLayerCursor(4, "");
        picture->MouseEnter(nullptr, {});
        EXPECT_EQ(ElementWorld::Layer(4), row.closeUp ? row.shown : "Gears") << "off: the cursor is never touched";
        EXPECT_EQ(ElementWorld::Layer(5), "");
        EXPECT_TRUE(hud->IsCursorContextTextShown());
        EXPECT_EQ(hud->GetCursorContextText(), "CTX_PICTURE");
        picture->MouseLeave(nullptr, {});
        EXPECT_EQ(ElementWorld::Layer(4), row.closeUp ? "" : "Gears");
        EXPECT_FALSE(hud->IsCursorContextTextShown());
        EXPECT_FALSE(picture->CanGlimmer());
    }
}

TEST(ActiveElementCursor, TheContextTextGoesToTheHud) {
    ElementWorld world;
    AddHud(world);
    auto element = world.Add("CActiveElement", "Door");
    world.Set(element, "Cursor Context", "CTX_DOOR");
    ASSERT_TRUE(world.SaveAndLoad());
    auto door = world.FindAs<CActiveElement>("Door");
    auto hud = world.FindAs<zk::CHUD>("HUD");
    ASSERT_TRUE(door && hud);
    door->MouseEnter(nullptr, {});
    EXPECT_TRUE(hud->IsCursorContextTextShown());
    EXPECT_EQ(hud->GetCursorContextText(), "CTX_DOOR");
    EXPECT_EQ(hud->GetCursorContextColor().a, 1.0f);
    door->MouseLeave(nullptr, {});
    EXPECT_FALSE(hud->IsCursorContextTextShown());
    // The fonts: the context text in the HUD label's; the comments have none.
    world.log.Clear();
    std::vector<std::pair<std::string, std::string>> texts;
    door->GatherFontTexts(texts);
    const std::string path = door->GetPath();
    EXPECT_EQ(world.log.Count('e', "[GatherFontTexts] Unable to get font name for ActiveElementHint from CComment in " +
                                       path + "!"),
              1u);
    EXPECT_EQ(
        world.log.Count('e', "[GatherFontTexts] Unable to get font name for CursorContext from HUD in " + path + "!"),
        0u);
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), std::make_pair(std::string("ContextFont"), std::string("CTX_DOOR"))),
        texts.end());
    std::vector<std::string> fonts;
    std::string extra;
    EXPECT_TRUE(door->GetTextFontName("Cursor Context", 0, fonts, extra));
    EXPECT_TRUE(door->GetTextFontName("GPAction Hint", 0, fonts, extra));
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].rfind("CursorContext", 0), 0u);
    EXPECT_EQ(fonts[1].rfind("BlackBar", 0), 0u);
}

// The hover overlay with the settings' "ActiveElement" group.
struct GlowMap {
    ElementWorld world;
    std::shared_ptr<CActiveElement> door;
    explicit GlowMap(bool settings, const std::string& texture = "door.png") {
        world.WritePng("door.png", 64, 32);
        if (settings) {
            auto glow = world.Add("CObjectHighlightSettings", "Glow");
            world.Set(glow, "ActiveElement.Enabled", "1");
            world.Set(glow, "ActiveElement.Intensity", "0.5");
            world.Set(glow, "ActiveElement.FadeIn Time", "0.2");
            world.Set(glow, "ActiveElement.FadeOut Time", "0.4");
        }
        auto element = world.Add("CActiveElement", "Door");
        world.Set(element, "Texture Name", texture);
        world.Set(element, "Color", "1:1:1:0.8");
        EXPECT_TRUE(world.SaveAndLoad("glow.morlmap"));
        door = world.FindAs<CActiveElement>("Door");
    }
    void Frame(float seconds) { world.Loaded()->Update(seconds); }
};

float OverlayAlpha(const CActiveElement& door) { return door.GetHighlightImage()->GetColor()->a; }

TEST(ActiveElementHighlight, TheOverlayFadesInAndOut) {
    GlowMap map(true);
    ASSERT_TRUE(map.door);
    EXPECT_EQ(map.door->GetHighlightFade(), zk::kHighlightIdle);
    map.door->MouseEnter(nullptr, {});
    const std::shared_ptr<zk::IGfxImage2D> overlay = map.door->GetHighlightImage();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetAlphaMode(), 2);
    EXPECT_EQ(overlay->GetTextureName(), "door.png");
    EXPECT_EQ(overlay->GetWidth(), map.door->GetWidth());
    EXPECT_EQ(map.door->GetHighlightFade(), zk::kHighlightFadeIn);
    const struct {
        float step;
        float level;
        int fade;
    } frames[] = {{0.1f, 0.5f, zk::kHighlightFadeIn}, {0.15f, 1.0f, zk::kHighlightIdle}};
    for (const auto& frame : frames) {
        map.Frame(frame.step);
        EXPECT_NEAR(map.door->GetHighlightLevel(), frame.level, 1e-5);
        EXPECT_EQ(map.door->GetHighlightFade(), frame.fade);
        EXPECT_NEAR(OverlayAlpha(*map.door), 0.8f * frame.level * 0.5f, 1e-5);
    }
    map.door->MouseLeave(nullptr, {});
    EXPECT_EQ(map.door->GetHighlightFade(), zk::kHighlightFadeOut);
    map.Frame(0.1f);
    EXPECT_NEAR(map.door->GetHighlightLevel(), 0.75f, 1e-5);
    map.door->MouseEnter(nullptr, {});  // reverses from where it stands
    EXPECT_EQ(map.door->GetHighlightImage(), overlay) << "made once";
    map.Frame(0.1f);
    EXPECT_NEAR(map.door->GetHighlightLevel(), 1.0f, 1e-5);
    map.door->MouseLeave(nullptr, {});
    map.Frame(1.0f);
    EXPECT_EQ(map.door->GetHighlightLevel(), 0.0f);
    EXPECT_EQ(map.door->GetHighlightFade(), zk::kHighlightIdle);
    EXPECT_EQ(OverlayAlpha(*map.door), 0.0f);
    // "Width" and "Height" resize it.
    ASSERT_TRUE(map.door->FindProperty("Width", "")->SetFloat(80.0f));
    EXPECT_EQ(overlay->GetWidth(), 80.0f);
    EXPECT_EQ(map.door->m_DefaultWidth, 80.0f);
}

TEST(ActiveElementHighlight, NoOverlayWithoutSettingsOrTexture) {
    const struct {
        const char* name;
        bool settings;
        const char* texture;
    } rows[] = {{"no settings", false, "door.png"}, {"no texture", true, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GlowMap map(row.settings, row.texture);
        ASSERT_TRUE(map.door);
        map.door->MouseEnter(nullptr, {});
        map.Frame(0.1f);
        EXPECT_FALSE(map.door->GetHighlightImage());
        EXPECT_EQ(map.door->GetHighlightLevel(), 0.0f);
        EXPECT_TRUE(map.door->IsMouseOver());
    }
}

TEST(ActiveElementClass, DeclaresItsFieldsInOrder) {
    zk::ClassTypeInfoPtr type = CActiveElement::GetStaticTypeInfo();
    std::vector<std::string> own;
    bool mine = false;
    for (const zk::FieldPtr& field : type->GetFields()) {
        if (field->GetFullName() == "Events.OnUse") mine = true;
        if (mine) own.push_back(field->GetFullName());
    }
    EXPECT_EQ(own, (std::vector<std::string>{
                       "Events.OnUse", "Events.OnUseNoGPA", "Events.OnUseItem", "Events.OnSwipeLeft",
                       "Events.OnSwipeRight", "Events.OnSwipeUp", "Events.OnSwipeDown", "States", "Default Texture",
                       "Def Tex Width", "Def Tex Height", "m_CurState", "GPAction Hint", "Hint text on switcher",
                       "Cursor Type", "Custom Use Cursor", "Cursor Context", "Minimum Swipe Size"}));
    auto swipe = type->FindField("Minimum Swipe Size");
    ASSERT_TRUE(swipe);
    EXPECT_EQ(swipe->GetDescription(), "Minimum percentage value of width and height requaired to fire swipe actions.");
    EXPECT_EQ(swipe->GetCategory(), "");
    EXPECT_EQ(type->FindField("Cursor Type")->GetCategory(), "Logic");
    EXPECT_EQ(type->FindField("GPAction Hint")->GetDescription(),
              "Hint text for GPA action on this ActiveElement object.");
    for (const char* function : {"UseOnObject", "SetState", "GetCurState"})
        EXPECT_TRUE(type->FindFunction(function, nullptr)) << function;
}

}  // namespace
}  // namespace elementtest
