// The garden's sea shell as a player meets it, in the real application
// beside this program: "PLAY" into the courtyard, its "GARDEN" sign into the
// garden, where a shell lies on the grass (a pickup of the second item
// system drawing its own picture; the item it spawned on entry stays
// unseen). A click on it collects the item: the pickup hands it to the
// plain items' inventory, the HUD's pouch in the top-right corner, whose
// slot layout lists its one slot, which takes it at once (the shell's
// definition asks for no insert flight) and is reported as collected, the
// mechanics sound "Item_Finding" plays, and the pickup, out of
// items, is switched off and fades out over half a second. Frames read
// back show the shell on the grass and the pouch's dark well before the
// click, and the shell's look in the pouch after it, with the grass where
// the shell lay once the pointer has moved off. The garden's "BACK" sign
// then leads to the courtyard, where the pouch, part of the HUD, still
// shows the shell. And the study, whose list covers the right side of the
// screen, hides the pouch while it is entered.
#include "Tests/Core/GameObjects/Items/MigReports.h"
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace demoshell {
namespace {

constexpr int kShellStepLimit = 500;
// The courtyard's "GARDEN" sign, 240 x 64 at (752, 672) of the 1024 x 768 window.
constexpr int kShellGardenX = 872, kShellGardenY = 704;
// Passes after the click within which the item must have landed: the click
// is handled in the frame after the pass that queued it.
constexpr int kShellLandingPasses = 3;
// Passes watched after the click: the fade-out takes half a second (about
// 31 passes of 16 ms).
constexpr int kShellAfterClick = 60;
// The middle of the garden's "BACK" sign in its scene (the view is zoomed in).
constexpr float kShellGardenBackX = 512.0f, kShellGardenBackY = 592.0f;
// Where the pointer goes after the collection: the sky.
constexpr int kShellAwayX = 512, kShellAwayY = 200;
const char kShellFoundLine[] = "Playing mechanics sound Item_Finding";
const char kShellMovedLine[] = "Item 'ITEM_SHELL' transfered from 'ShellPickup' , to 'PouchSlot'";

struct SShellPixels {
    bool read = false;
    uint32_t pickup = 0;  // at the middle of the pickup, on the screen
    uint32_t slot = 0;    // at the middle of the pouch's slot
};

struct SShellSeen {
    bool gaveUp = false;
    int stage = 0;
    bool enteredGarden = false;
    // The garden as entered.
    bool pickupFound = false;
    std::string pickupTexture;
    int32_t countOnEntry = -1;
    bool heldOnEntry = false;
    std::string definitionName;
    std::string itemName;
    bool itemLookShownInPickup = true;
    bool pouchIsPlainInventory = false;
    bool pouchSlotIsItsSlot = false;
    bool slotEmptyOnEntry = false;
    std::string pouchMap, pickupMap;
    SShellPixels before;
    // Just after the click.
    int landingPass = -1;
    bool ownerIsSlot = false;
    bool widgetFlying = true;
    bool pickupEmpty = false;
    bool pickupEnabledAtLanding = true;
    float alphaAtLanding = -1.0f;
    size_t foundSounds = 0;
    bool moveLogged = false;
    std::vector<std::string> reports;  // the item events heard up to the landing
    // After the fade.
    bool pickupEnabled = true;
    bool pickupFading = true;
    float pickupAlpha = -1.0f;
    bool pickupUsed = false;
    int32_t countAfter = -1;
    bool stillHeld = false;
    bool widgetVisible = false;
    bool lookVisible = false;
    std::string lookTexture;
    float widgetWidth = 0.0f, widgetHeight = 0.0f;
    bool foundSoundKept = false;
    std::string handAfterMove = "-";
    SShellPixels after;
    // Back in the courtyard.
    bool heldInCourtyard = false;
    std::string lookInCourtyard;
    SShellPixels inCourtyard;
};

// A colour close enough to the shell's cream (246, 222, 196): a picture
// drawn to the window may be filtered a little.
bool ShellCream(uint32_t argb) {
    const int r = int((argb >> 16) & 0xFF), g = int((argb >> 8) & 0xFF), b = int(argb & 0xFF);
    return r > 220 && g > 195 && b > 165;
}

// The garden's grass: green above red and blue.
bool ShellGrass(uint32_t argb) {
    const int r = int((argb >> 16) & 0xFF), g = int((argb >> 8) & 0xFF), b = int(argb & 0xFF);
    return g > r + 30 && g > b + 30;
}

// The middle of a widget on the window: its global frame is the window's,
// through its scene's view.
bool ShellMiddleOnScreen(const std::shared_ptr<zk::CWidget>& widget, int& x, int& y) {
    if (!widget) return false;
    const zk::vec2 middle = widget->LocalToGlobal(zk::vec2{widget->GetWidth() / 2, widget->GetHeight() / 2}, true);
    x = int(middle.x);
    y = int(middle.y);
    return true;
}

bool ShellSoundKept(const std::string& name) {
    std::shared_ptr<zk::CProject_MechanicsSounds> sounds = zk::CProject_MechanicsSounds::GetInstance();
    std::shared_ptr<zk::CMechanicsSound> sound = sounds ? sounds->FindSound(name) : nullptr;
    return sound && sound->GetStoredSound();
}

class ShellScript : public HostTest::DemoScript {
public:
    ShellScript(Application& application, SShellSeen& seen, const zk::TestSupport::LogCapture& log)
        : HostTest::DemoScript(application, kShellStepLimit, seen.gaveUp), m_Seen(seen), m_Log(log) {}

private:
    enum class State {
        Menu,
        ToCourtyard,
        Courtyard,
        ToGarden,
        Garden,
        Clicked,
        Away,
        BackToCourtyard,
        InCourtyard,
        Closing
    };

    void Enter(State state) {
        m_State = state;
        m_Seen.stage = int(state);
        RestartPasses();
    }
    bool Finish() {
        m_Reports.reset();
        Close();
        m_State = State::Closing;
        return false;
    }

    // The frame at the middles of the pickup and the slot; a pickup that is
    // gone is not read.
    void ReadPixels(SShellPixels& pixels) const {
        HostTest::PresentedFrame frame;
        int pickupX = -1, pickupY = -1, slotX = 0, slotY = 0;
        ShellMiddleOnScreen(m_Pickup.lock(), pickupX, pickupY);
        if (!ShellMiddleOnScreen(m_Slot.lock(), slotX, slotY)) return;
        if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return;
        pixels.read = true;
        pixels.pickup = frame.At(pickupX, pickupY);
        pixels.slot = frame.At(slotX, slotY);
    }

    // The pickup, its unseen item, and the pouch with its empty slot.
    bool ReadGarden(const std::shared_ptr<zk::CProject>& project) {
        std::shared_ptr<zk::CItemV2Pickup> pickup = HostTest::InCurrentMap<zk::CItemV2Pickup>(project, "ShellPickup");
        std::shared_ptr<zk::CItemV2Inventory> pouch = zk::CItemV2Inventory::GetInstance(0);
        std::shared_ptr<zk::CItemV2InvSlot> slot = HostTest::InCurrentMap<zk::CItemV2InvSlot>(project, "PouchSlot");
        if (!pickup || !pouch || !slot) return false;
        m_Pickup = pickup;
        m_Slot = slot;
        m_Seen.pickupFound = true;
        m_Seen.pickupTexture = pickup->GetImage() ? pickup->GetImage()->GetTextureName() : std::string();
        m_Seen.countOnEntry = pickup->GetPickupsCount();
        std::shared_ptr<zk::CItemV2Instance> item = pickup->GetItemInstance();
        m_Item = item;
        m_Seen.heldOnEntry = item && item->GetOwner() == pickup;
        if (std::shared_ptr<zk::CItemV2Def> definition = item ? item->GetDefinition() : nullptr)
            m_Seen.definitionName = definition->GetName();
        if (item) m_Seen.itemName = item->GetItemName();
        std::shared_ptr<zk::CItemV2Widget> widget = pickup->GetItemWidget();
        m_Seen.itemLookShownInPickup = widget && widget->IsAppearanceVisible();
        m_Seen.pouchIsPlainInventory = pouch->GetName() == "Pouch";
        std::shared_ptr<zk::CItemInvSlotsLayout> layout = pouch->GetSlotLayout();
        m_Seen.pouchSlotIsItsSlot = layout && layout->GetSlots().size() == 1 && layout->GetSlots()[0].lock() == slot;
        m_Seen.slotEmptyOnEntry = !slot->HasItemInstance();
        if (zk::CHierarchy* map = pouch->GetHierarchyRaw()) m_Seen.pouchMap = map->GetName();
        if (zk::CHierarchy* map = pickup->GetHierarchyRaw()) m_Seen.pickupMap = map->GetName();
        ReadPixels(m_Seen.before);
        // The game events from here to the landing.
        m_Reports = std::make_unique<migtest::MigRecordedReports>();
        return true;
    }

    // Waits for the item in the slot, then for the end of the fade.
    bool AfterClick() {
        std::shared_ptr<zk::CItemV2Pickup> pickup = m_Pickup.lock();
        std::shared_ptr<zk::CItemV2InvSlot> slot = m_Slot.lock();
        std::shared_ptr<zk::CItemV2Instance> item = m_Item.lock();
        if (!pickup || !slot || !item) return Finish();
        if (m_Seen.landingPass < 0 && slot->GetItemInstance() == item) {
            m_Seen.landingPass = Passes();
            m_Seen.ownerIsSlot = item->GetOwner() == slot;
            std::shared_ptr<zk::CItemV2Widget> widget = slot->GetItemWidget();
            m_Seen.widgetFlying = !widget || widget->IsFlying();
            m_Seen.pickupEmpty = !pickup->HasItemInstance();
            m_Seen.pickupEnabledAtLanding = pickup->IsEnabled();
            m_Seen.alphaAtLanding = pickup->GetColor().a;
            m_Seen.foundSounds = m_Log.Count(kShellFoundLine);
            m_Seen.moveLogged = m_Log.Has('w', kShellMovedLine);
            if (m_Reports) m_Seen.reports = m_Reports->Events();
            m_Reports.reset();
        }
        if (Passes() < kShellAfterClick) return true;
        ReadAfterFade(pickup, slot, item);
        // The player moves the pointer off the spot where the shell lay.
        HostTest::PushMouseMotion(WindowId(), kShellAwayX, kShellAwayY, false);
        Enter(State::Away);
        return true;
    }

    void ReadAfterFade(const std::shared_ptr<zk::CItemV2Pickup>& pickup,
                       const std::shared_ptr<zk::CItemV2InvSlot>& slot,
                       const std::shared_ptr<zk::CItemV2Instance>& item) {
        m_Seen.pickupEnabled = pickup->IsEnabled();
        m_Seen.pickupFading = pickup->IsFading();
        m_Seen.pickupAlpha = pickup->GetColor().a;
        m_Seen.pickupUsed = pickup->IsUsed();
        m_Seen.countAfter = pickup->GetPickupsCount();
        m_Seen.stillHeld = slot->GetItemInstance() == item && item->GetOwner() == slot;
        if (std::shared_ptr<zk::CItemV2Widget> widget = slot->GetItemWidget()) {
            m_Seen.widgetVisible = widget->IsVisible();
            m_Seen.lookVisible = widget->IsAppearanceVisible();
            m_Seen.widgetWidth = widget->GetWidth();
            m_Seen.widgetHeight = widget->GetHeight();
            if (auto look = zk::rtti_pointer_cast<zk::CItemV2SimpleAppearance>(widget->GetAppearance()))
                m_Seen.lookTexture = look->GetTextureName();
        }
        m_Seen.foundSoundKept = ShellSoundKept("Item_Finding");
    }

    bool LeaveTheGarden(const std::shared_ptr<zk::CProject>& project) {
        auto scene = HostTest::InCurrentMap<zk::CBaseScene2D>(project, "GardenScene");
        if (!scene) return Finish();
        const zk::vec2 back = scene->SceneToScreen(zk::vec2{kShellGardenBackX, kShellGardenBackY});
        HostTest::PushLeftClick(WindowId(), int(back.x), int(back.y));
        Enter(State::BackToCourtyard);
        return true;
    }

    // The pouch came along with the HUD, the shell in its slot.
    void ReadInCourtyard(const std::shared_ptr<zk::CProject>& project) {
        std::shared_ptr<zk::CItemV2InvSlot> slot = HostTest::InCurrentMap<zk::CItemV2InvSlot>(project, "PouchSlot");
        std::shared_ptr<zk::CItemV2Instance> item = m_Item.lock();
        if (!slot || !item) return;
        m_Slot = slot;
        m_Pickup.reset();
        m_Seen.heldInCourtyard = slot->GetItemInstance() == item && item->GetOwner() == slot;
        std::shared_ptr<zk::CItemV2Widget> widget = slot->GetItemWidget();
        if (auto look = widget ? zk::rtti_pointer_cast<zk::CItemV2SimpleAppearance>(widget->GetAppearance()) : nullptr)
            m_Seen.lookInCourtyard = look->GetTextureName();
        ReadPixels(m_Seen.inCourtyard);
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 20) return true;
                HostTest::PushLeftClick(WindowId(), kShellGardenX, kShellGardenY);
                Enter(State::ToGarden);
                return true;
            case State::ToGarden:
                if (HostTest::ArrivedAt(project, "Garden")) Enter(State::Garden);
                return true;
            case State::Garden: {
                // The garden's zoom-in runs a quarter of a second.
                if (Passes() < 30) return true;
                m_Seen.enteredGarden = true;
                int x = 0, y = 0;
                if (!ReadGarden(project) || !ShellMiddleOnScreen(m_Pickup.lock(), x, y)) return Finish();
                HostTest::PushLeftClick(WindowId(), x, y);
                Enter(State::Clicked);
                return true;
            }
            case State::Clicked:
                return AfterClick();
            case State::Away:
                if (Passes() < 5) return true;
                if (std::shared_ptr<zk::ICursor> cursor = zk::GetCursor())
                    m_Seen.handAfterMove = cursor->GetLayerCursor(zk::CItemV2Widget::kCursorLayer);
                ReadPixels(m_Seen.after);
                return LeaveTheGarden(project);
            case State::BackToCourtyard:
                if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
                Enter(State::InCourtyard);
                return true;
            case State::InCourtyard:
                if (Passes() < 20) return true;
                ReadInCourtyard(project);
                return Finish();
            case State::Closing:
                return false;
        }
        return false;
    }

    SShellSeen& m_Seen;
    const zk::TestSupport::LogCapture& m_Log;
    State m_State = State::Menu;
    std::weak_ptr<zk::CItemV2Pickup> m_Pickup;
    std::weak_ptr<zk::CItemV2InvSlot> m_Slot;
    std::weak_ptr<zk::CItemV2Instance> m_Item;
    std::unique_ptr<migtest::MigRecordedReports> m_Reports;
};

TEST(DemoShell, AClickOnTheGardensShellPutsItIntoThePouchAndThePickupFadesOut) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    SShellSeen seen;
    const int exitCode = HostTest::RunDemoWith<ShellScript>(seen, log);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps; it stopped at stage " << seen.stage;
    ASSERT_TRUE(seen.enteredGarden);
    // The garden as entered: the pickup draws its shell and holds the one
    // item it spawned, of the "Shell" definition, without showing its look.
    ASSERT_TRUE(seen.pickupFound) << "the garden's pickup and the HUD's pouch with its slot";
    EXPECT_EQ(seen.pickupTexture, "shell.png");
    EXPECT_EQ(seen.countOnEntry, 0) << "its one item spawned on entry";
    EXPECT_TRUE(seen.heldOnEntry);
    EXPECT_EQ(seen.definitionName, "Shell");
    EXPECT_EQ(seen.itemName, "ITEM_SHELL") << "the dictionary's key";
    EXPECT_FALSE(seen.itemLookShownInPickup) << "\"Show Item\" is off";
    EXPECT_TRUE(seen.pouchIsPlainInventory) << "the pouch is the plain items' inventory";
    EXPECT_TRUE(seen.pouchSlotIsItsSlot);
    EXPECT_TRUE(seen.slotEmptyOnEntry);
    ASSERT_TRUE(seen.before.read) << "the presented frame is read back";
    EXPECT_TRUE(ShellCream(seen.before.pickup)) << std::hex << seen.before.pickup;
    EXPECT_FALSE(ShellCream(seen.before.slot)) << std::hex << seen.before.slot;
    // The click: the item is in the slot at once, docked, and the pickup,
    // empty, is switched off and starts fading.
    ASSERT_GE(seen.landingPass, 0) << "the item reached the pouch's slot";
    EXPECT_LE(seen.landingPass, kShellLandingPasses);
    EXPECT_TRUE(seen.ownerIsSlot) << "the item's \"Item Owner\" is the slot";
    EXPECT_FALSE(seen.widgetFlying) << "\"No Insert Animation\": no flight";
    EXPECT_TRUE(seen.pickupEmpty);
    EXPECT_FALSE(seen.pickupEnabledAtLanding);
    EXPECT_GT(seen.alphaAtLanding, 0.5f) << "the fade-out has only begun";
    EXPECT_EQ(seen.foundSounds, size_t(1));
    EXPECT_TRUE(seen.moveLogged);
    // The pouch reports the collection: the shell's definition and the map
    // the pouch is in, the garden's, which the HUD is shown in.
    EXPECT_EQ(seen.pouchMap, seen.pickupMap);
    EXPECT_EQ(seen.reports, std::vector<std::string>{"itemcollect|Shell|garden"});
    // After the fade: the pickup is gone and stays off, used and empty; the
    // slot still holds the item, whose widget shows the shell's look at the
    // slot's size.
    EXPECT_FALSE(seen.pickupEnabled);
    EXPECT_FALSE(seen.pickupFading);
    EXPECT_LT(seen.pickupAlpha, 0.02f);
    EXPECT_TRUE(seen.pickupUsed);
    EXPECT_EQ(seen.countAfter, 0);
    EXPECT_TRUE(seen.stillHeld);
    EXPECT_TRUE(seen.widgetVisible);
    EXPECT_TRUE(seen.lookVisible);
    EXPECT_EQ(seen.lookTexture, "shell_icon.png");
    EXPECT_FLOAT_EQ(seen.widgetWidth, 44.0f);
    EXPECT_FLOAT_EQ(seen.widgetHeight, 44.0f);
    EXPECT_TRUE(seen.foundSoundKept) << "\"Item_Finding\" played through the project's mechanics sounds";
    ASSERT_TRUE(seen.after.read);
    EXPECT_TRUE(ShellCream(seen.after.slot)) << std::hex << seen.after.slot;
    EXPECT_TRUE(ShellGrass(seen.after.pickup)) << std::hex << seen.after.pickup;
    EXPECT_EQ(seen.handAfterMove, "") << "off the spot, the item's hand pointer is gone";
    // The pouch travels with the HUD: back in the courtyard it still holds
    // the shell and shows its look.
    EXPECT_TRUE(seen.heldInCourtyard);
    EXPECT_EQ(seen.lookInCourtyard, "shell_icon.png");
    ASSERT_TRUE(seen.inCourtyard.read);
    EXPECT_TRUE(ShellCream(seen.inCourtyard.slot)) << std::hex << seen.inCourtyard.slot;
}

// A spot of the pouch's leather, below the well of its slot (pouch-local).
constexpr float kShellLeatherX = 40.0f, kShellLeatherY = 78.0f;

// The pouch's leather (132, 84, 46).
bool ShellLeather(uint32_t argb) {
    const int r = int((argb >> 16) & 0xFF), g = int((argb >> 8) & 0xFF), b = int(argb & 0xFF);
    return r > 112 && r < 152 && g > 64 && g < 104 && b > 26 && b < 66;
}

struct SShellPouchSight {
    bool found = false;
    bool visible = false;
    bool leatherDrawn = false;
};

struct SShellStudySeen {
    bool gaveUp = false;
    int stage = 0;
    SShellPouchSight courtyard, study, back;
};

// The study's list covers the right side of the screen, the pouch's corner
// too: the study hides the pouch while it is entered and shows it again
// when it is left.
class ShellStudyScript : public HostTest::DemoScript {
public:
    ShellStudyScript(Application& application, SShellStudySeen& seen)
        : HostTest::DemoScript(application, kShellStepLimit, seen.gaveUp), m_Seen(seen) {}

private:
    enum class State { Walk, Study, Back, Courtyard, Closing };

    void Enter(State state) {
        m_State = state;
        m_Seen.stage = int(state);
        RestartPasses();
    }
    bool Finish() {
        Close();
        m_State = State::Closing;
        return false;
    }

    static void Look(SShellPouchSight& sight) {
        std::shared_ptr<zk::CItemV2Inventory> pouch = zk::CItemV2Inventory::GetInstance(0);
        if (!pouch) return;
        sight.found = true;
        sight.visible = pouch->IsVisible();
        const zk::vec2 at = pouch->LocalToGlobal(zk::vec2{kShellLeatherX, kShellLeatherY}, true);
        HostTest::PresentedFrame frame;
        if (HostTest::ReadPresentedFrame(frame)) sight.leatherDrawn = ShellLeather(frame.At(int(at.x), int(at.y)));
    }

    bool Walk(const std::shared_ptr<zk::CProject>& project) {
        using Leg = HostTest::StudyWalk::Leg;
        // The courtyard's last pass before the walk goes on to the study.
        if (m_Walk.Current() == Leg::Courtyard && Passes() == 19) Look(m_Seen.courtyard);
        if (m_Walk.Step(project, Passes(), WindowId())) RestartPasses();
        if (m_Walk.InStudy()) Enter(State::Study);
        return true;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Walk:
                return Walk(project);
            case State::Study: {
                if (Passes() < 30) return true;
                Look(m_Seen.study);
                int x = 0, y = 0;
                if (!ShellMiddleOnScreen(HostTest::InCurrentMap<zk::CWidget>(project, "Back"), x, y)) return Finish();
                HostTest::PushLeftClick(WindowId(), x, y);
                Enter(State::Back);
                return true;
            }
            case State::Back:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 20) return true;
                Look(m_Seen.back);
                return Finish();
            case State::Closing:
                return false;
        }
        return false;
    }

    SShellStudySeen& m_Seen;
    State m_State = State::Walk;
    HostTest::StudyWalk m_Walk;
};

TEST(DemoShell, TheStudyHidesThePouchBesideItsListAndShowsItAgainOnLeaving) {
    SShellStudySeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<ShellStudyScript>(seen));
    ASSERT_TRUE(seen.courtyard.found) << "the pouch is the plain items' inventory";
    EXPECT_TRUE(seen.courtyard.visible);
    EXPECT_TRUE(seen.courtyard.leatherDrawn) << "the pouch drawn in its corner of the courtyard";
    ASSERT_TRUE(seen.study.found);
    EXPECT_FALSE(seen.study.visible);
    EXPECT_FALSE(seen.study.leatherDrawn) << "the list's heading shows where the pouch would be";
    ASSERT_TRUE(seen.back.found);
    EXPECT_TRUE(seen.back.visible);
    EXPECT_TRUE(seen.back.leatherDrawn);
}

}  // namespace
}  // namespace demoshell
