// The demo's fireflies as a player meets them, in the real application
// beside this program: "PLAY" into the courtyard, where a firefly near the
// courtyard's right edge keeps fading out and in again at random (a morphing
// object of group 1); once it has been seen go out and come back, a click
// on it catches it: it fades away for good, and the HUD's firefly counter
// (the group's manager, its "Collected/All MO count labels" label) goes up
// to one. The "GARDEN" sign then leads to the garden, whose own firefly of
// the same group is still to catch while the counter keeps the one caught.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObject.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace demofireflies {
namespace {

constexpr int kFirefliesStepLimit = 600;
constexpr int32_t kFireflyGroup = 1;
// The courtyard's "GARDEN" sign, 240 x 64 at (752, 672) of the 1024 x 768 window.
constexpr int kFirefliesGardenX = 872, kFirefliesGardenY = 704;
// Passes watched after the catch: its fade-out takes half a second, and a
// firefly still in its cycle would have come back within these four.
constexpr int kFirefliesAfterCatch = 240;

struct SFireflySample {
    float alpha = -1.0f;
    bool input = false;
};

struct SFirefliesSeen {
    bool gaveUp = false;
    int stage = 0;  // the script's last state
    bool enteredCourtyard = false;
    // The data as loaded.
    bool fireflyLoaded = false;
    std::string texture;
    int32_t group = -1;
    float fadingTime = 0.0f;
    float minHidden = 0.0f, maxHidden = 0.0f, minShown = 0.0f, maxShown = 0.0f;
    bool managerLoaded = false;
    std::string separator;
    bool managerLabelsTheCounter = false;
    // The cycle before the catch.
    bool seenHidden = false;
    bool seenShownAfterHidden = false;
    bool inputWhileHidden = false;
    // The catch.
    bool clicked = false;
    bool collected = false;
    int32_t collectedCount = -1;
    int32_t groupCount = -1;
    std::string counterText;
    SFireflySample afterCatch;
    bool cameBack = false;
    // The garden.
    bool enteredGarden = false;
    bool gardenFirefly = false;
    bool gardenFireflyCollected = true;
    int32_t gardenGroup = -1;
    int32_t collectedInGarden = -1;
    std::string counterInGarden;
};

std::shared_ptr<zk::CMorphingObjectsManager> FireflyManager() { return zk::FindGroupManager(kFireflyGroup); }

std::string CounterText() {
    std::shared_ptr<zk::CMorphingObjectsManager> manager = FireflyManager();
    if (!manager || manager->m_CollectedAllMOCountLabels.empty()) return std::string();
    std::shared_ptr<zk::CLabel> label = manager->m_CollectedAllMOCountLabels[0].lock();
    return label ? label->BuildDisplayText() : std::string();
}

enum class EFirefliesState { Menu, ToCourtyard, Watching, Caught, ToGarden };

class FirefliesScript : public HostTest::DemoStageScript<EFirefliesState> {
public:
    FirefliesScript(Application& application, SFirefliesSeen& seen)
        : DemoStageScript(application, kFirefliesStepLimit, seen.gaveUp, seen.stage, State::Menu), m_Seen(seen) {}

private:
    using State = EFirefliesState;

    void ReadData(const std::shared_ptr<zk::CMorphingObject>& firefly) {
        m_Seen.fireflyLoaded = true;
        m_Seen.texture = firefly->GetTextureName();
        m_Seen.group = firefly->m_GroupID;
        m_Seen.fadingTime = firefly->m_FadingTime;
        m_Seen.minHidden = firefly->m_MinHiddenTime;
        m_Seen.maxHidden = firefly->m_MaxHiddenTime;
        m_Seen.minShown = firefly->m_MinShowedTime;
        m_Seen.maxShown = firefly->m_MaxShowedTime;
        if (std::shared_ptr<zk::CMorphingObjectsManager> manager = FireflyManager()) {
            m_Seen.managerLoaded = true;
            m_Seen.separator = manager->m_Separator;
            m_Seen.managerLabelsTheCounter =
                manager->m_CollectedAllMOCountLabels.size() == 1 && manager->m_CollectedAllMOCountLabels[0].lock() &&
                manager->m_CollectedAllMOCountLabels[0].lock()->GetName() == "FireflyCount";
        }
    }

    // Watches the firefly fade out and in; clicks it once it is back.
    bool Watch(const std::shared_ptr<zk::CMorphingObject>& firefly) {
        const float alpha = firefly->GetColor().a;
        const bool input = !firefly->IsNoInput();
        if (alpha < 0.02f) {
            m_Seen.seenHidden = true;
            // Input stays on through the fade-out and goes off once hidden;
            // a pass may fall between the two.
            if (input && m_HiddenPasses > 1) m_Seen.inputWhileHidden = true;
            ++m_HiddenPasses;
        } else {
            m_HiddenPasses = 0;
        }
        if (m_Seen.seenHidden && alpha > 0.98f && input) {
            m_Seen.seenShownAfterHidden = true;
            const zk::vec2 at = firefly->GetPositionAbsolute();
            HostTest::PushLeftClick(WindowId(), int(at.x + firefly->GetWidth() / 2),
                                    int(at.y + firefly->GetHeight() / 2));
            m_Seen.clicked = true;
            Enter(State::Caught);
        }
        return true;
    }

    bool AfterCatch(const std::shared_ptr<zk::CMorphingObject>& firefly) {
        if (Passes() == 10) {
            m_Seen.collected = firefly->IsCollected();
            if (std::shared_ptr<zk::CMorphingObjectsManager> manager = FireflyManager())
                m_Seen.collectedCount = manager->m_CollectedMOCount;
            m_Seen.groupCount = zk::GetGroupObjectCount(kFireflyGroup);
            m_Seen.counterText = CounterText();
        }
        if (Passes() > 60 && (firefly->GetColor().a > 0.02f || !firefly->IsNoInput())) m_Seen.cameBack = true;
        if (Passes() < kFirefliesAfterCatch) return true;
        m_Seen.afterCatch = {firefly->GetColor().a, !firefly->IsNoInput()};
        HostTest::PushLeftClick(WindowId(), kFirefliesGardenX, kFirefliesGardenY);
        Enter(State::ToGarden);
        return true;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard: {
                if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
                std::shared_ptr<zk::CMorphingObject> firefly =
                    HostTest::InCurrentMap<zk::CMorphingObject>(project, "Firefly");
                m_Seen.enteredCourtyard = true;
                if (!firefly) {
                    Close();
                    return false;
                }
                ReadData(firefly);
                m_Firefly = firefly;
                Enter(State::Watching);
                return true;
            }
            case State::Watching: {
                std::shared_ptr<zk::CMorphingObject> firefly = m_Firefly.lock();
                if (!firefly) return true;
                return Watch(firefly);
            }
            case State::Caught: {
                std::shared_ptr<zk::CMorphingObject> firefly = m_Firefly.lock();
                if (!firefly) return true;
                return AfterCatch(firefly);
            }
            case State::ToGarden: {
                if (!HostTest::ArrivedAt(project, "Garden") || Passes() < 20) return true;
                m_Seen.enteredGarden = true;
                if (auto firefly = HostTest::InCurrentMap<zk::CMorphingObject>(project, "Firefly")) {
                    m_Seen.gardenFirefly = true;
                    m_Seen.gardenFireflyCollected = firefly->IsCollected();
                    m_Seen.gardenGroup = firefly->m_GroupID;
                }
                if (std::shared_ptr<zk::CMorphingObjectsManager> manager = FireflyManager())
                    m_Seen.collectedInGarden = manager->m_CollectedMOCount;
                m_Seen.counterInGarden = CounterText();
                Close();
                return false;
            }
        }
        return false;
    }

    SFirefliesSeen& m_Seen;
    std::weak_ptr<zk::CMorphingObject> m_Firefly;
    int m_HiddenPasses = 0;
};

TEST(DemoFireflies, TheCourtyardsFireflyComesAndGoesAndIsCaughtByAClickAndCounted) {
    HostTest::PrivateFolders folders;
    SFirefliesSeen seen;
    const int exitCode = HostTest::RunDemoWith<FirefliesScript>(seen);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(seen.enteredCourtyard);
    // The data: a 32 x 32 firefly of group 1 with its times, and the HUD's
    // manager of that group writing the counter label.
    ASSERT_TRUE(seen.fireflyLoaded) << "the courtyard has its firefly";
    EXPECT_EQ(seen.texture, "firefly.png");
    EXPECT_EQ(seen.group, kFireflyGroup);
    EXPECT_FLOAT_EQ(seen.fadingTime, 0.5f);
    EXPECT_FLOAT_EQ(seen.minHidden, 0.5f);
    EXPECT_FLOAT_EQ(seen.maxHidden, 1.5f);
    EXPECT_FLOAT_EQ(seen.minShown, 1.5f);
    EXPECT_FLOAT_EQ(seen.maxShown, 2.5f);
    ASSERT_TRUE(seen.managerLoaded) << "the HUD's manager serves group 1";
    EXPECT_EQ(seen.separator, "MO_SEPARATOR");
    EXPECT_TRUE(seen.managerLabelsTheCounter);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps; it stopped at stage " << seen.stage;
    // The cycle: it went out, without input, and came back.
    EXPECT_TRUE(seen.seenHidden);
    EXPECT_FALSE(seen.inputWhileHidden) << "a hidden firefly takes no clicks";
    ASSERT_TRUE(seen.seenShownAfterHidden);
    ASSERT_TRUE(seen.clicked);
    // The catch.
    EXPECT_TRUE(seen.collected);
    EXPECT_EQ(seen.collectedCount, 1);
    ASSERT_GE(seen.groupCount, 1) << "at least the courtyard's firefly is loaded";
    EXPECT_EQ(seen.counterText, "1/" + std::to_string(seen.groupCount))
        << "collected, the dictionary's separator, loaded";
    EXPECT_FALSE(seen.cameBack) << "a caught firefly stays gone";
    EXPECT_LT(seen.afterCatch.alpha, 0.02f);
    EXPECT_FALSE(seen.afterCatch.input);
    // The garden's firefly is of the same group and still to catch.
    ASSERT_TRUE(seen.enteredGarden);
    ASSERT_TRUE(seen.gardenFirefly);
    EXPECT_EQ(seen.gardenGroup, kFireflyGroup);
    EXPECT_FALSE(seen.gardenFireflyCollected);
    EXPECT_EQ(seen.collectedInGarden, 1);
    EXPECT_EQ(seen.counterInGarden.substr(0, 2), "1/") << seen.counterInGarden;
}

}  // namespace
}  // namespace demofireflies
