// The study's hidden-object scene as it looks while a player clears it, in
// the real application beside this program. The list's names stand in
// columns inside its labels area, the two candles share one name shown with
// its count ("Candle 0/2"), the items are chosen by the hierarchy-wide
// search ("Use old logic" clear), and every thing clicked leaves a copy that
// swells and fades while it flies on a curve to its name, which then takes
// the found colour, plays "HO_Erasing" and, once all things of that name are
// in, gets the list's seal pressed on it. The last thing finishes the scene
// and the game leads back to the courtyard.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace demoho {
namespace {

// A flight lasts about a second (60 passes); a thing that has not arrived
// after four seconds never will.
constexpr int kStepLimit = 600;
constexpr int kArrivalLimit = 240;
// Passes watched after an arrival: the seal's scenario runs under a second.
constexpr int kAfterArrival = 70;

// The study's things in the order the script clicks them, with the names the
// dictionary gives them: the candle on the shelf first, its twin on the
// window sill later, with other things between.
struct SThing {
    const char* object;
    const char* shown;
};
constexpr SThing kThings[] = {{"Candle", "Candle"},        {"Key", "Key"}, {"Book", "Book"},
                              {"SillCandle", "Candle"},    {"Cup", "Cup"}, {"Quill", "Quill"},
                              {"Spectacles", "Spectacles"}};
constexpr int kThingCount = int(std::size(kThings));

int CountNamed(const std::string& shown, int upTo = kThingCount) {
    int count = 0;
    for (int i = 0; i < upTo; ++i) count += shown == kThings[i].shown;
    return count;
}

// What the list must show for a name after the first `picked` clicks: the
// bare name for a single thing, "name k/n" for a name several things share.
std::string ExpectedCaption(const std::string& shown, int picked) {
    const int total = CountNamed(shown);
    if (total == 1) return shown;
    return shown + " " + std::to_string(CountNamed(shown, picked)) + "/" + std::to_string(total);
}

float Distance(const zk::vec2& a, const zk::vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

float ColourDistance(const zk::color& a, const zk::color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
}

// A label's box in window units.
struct SBox {
    std::string text;
    float x = 0, y = 0, w = 0, h = 0;
};

// One frame of a found thing's copy.
struct SSample {
    zk::vec2 at{0.0f, 0.0f};
    float scale = 1.0f;
    float alpha = 1.0f;
};

struct SPick {
    bool found = false;
    bool leftTheDesk = false;
    bool arrived = false;
    zk::vec2 start{0.0f, 0.0f};   // the thing's place on the desk
    zk::vec2 target{0.0f, 0.0f};  // its place in the list
    std::vector<SSample> copy;    // the copy's frames until the thing arrived
    std::string caption;          // its label after the arrival
    zk::color colour{0.0f, 0.0f, 0.0f, 0.0f};
    int foundItems = -1;
    size_t erasingSounds = 0;
    // The seal's largest scale after the arrival, and how far from the
    // label's middle it stood then.
    float sealScale = 0.0f;
    float sealOffset = -1.0f;
    bool labelScenario = false;  // a scenario ran under "TempObjectsParent"
    zk::vec2 labelCentre{0.0f, 0.0f};
};

struct SSeen {
    bool gaveUp = false;
    int stage = 0;
    int leg = 0;  // how far the walk into the study got
    bool enteredStudy = false;
    bool running = false;
    size_t itemsListed = 0;
    int toFind = -1;
    SBox area;
    std::vector<SBox> labels;  // the visible labels on entry
    zk::color notFoundColour{0.0f, 0.0f, 0.0f, 0.0f};
    zk::color foundColour{0.0f, 0.0f, 0.0f, 0.0f};
    bool changesColour = false;
    float fontSize = 0.0f;  // of the list's font; 0 when the engine does not know it
    SPick picks[kThingCount];
    bool finished = false;
    bool backInCourtyard = false;
};

SBox BoxOf(const std::shared_ptr<zk::CWidget>& widget) {
    SBox box;
    if (!widget) return box;
    const zk::vec2 at = widget->GetPositionAbsolute();
    box.x = at.x;
    box.y = at.y;
    box.w = widget->GetWidth();
    box.h = widget->GetHeight();
    if (auto label = zk::rtti_pointer_cast<zk::CBaseLabel>(widget)) box.text = label->BuildDisplayText();
    return box;
}

std::vector<zk::CHierarchyObject*> ChildrenOf(const std::shared_ptr<zk::CHOInventory>& list, const char* name) {
    zk::CHierarchyObject* parent = list ? zk::CHierarchyObject::From(list->FindChild(name)) : nullptr;
    return parent ? parent->GetChildren() : std::vector<zk::CHierarchyObject*>();
}

class Script : public HostTest::DemoScript {
public:
    Script(Application& application, SSeen& seen, const zk::TestSupport::LogCapture& log)
        : HostTest::DemoScript(application, kStepLimit, seen.gaveUp), m_Seen(seen), m_Log(log) {}

private:
    enum class State { Walk, Study, Flying, Settling, Back, Closing };

    void Enter(State state) {
        m_State = state;
        m_Seen.stage = int(state);
        RestartPasses();
    }
    bool TakeStudy(const std::shared_ptr<zk::CProject>& project) {
        m_List = HostTest::InCurrentMap<zk::CHOInventory>(project, "StudyList");
        m_Search = HostTest::InCurrentMap<zk::CHOInstance>(project, "StudySearch");
        m_Area = HostTest::InCurrentMap<zk::CWidget>(project, "Labels");
        m_Seal = HostTest::InCurrentMap<zk::CWidget>(project, "FoundSeal");
        for (int i = 0; i < kThingCount; ++i)
            m_Items[i] = HostTest::InCurrentMap<zk::CHOItem>(project, kThings[i].object);
        return !m_List.expired() && !m_Search.expired() && !m_Area.expired() && !m_Seal.expired() &&
               std::none_of(std::begin(m_Items), std::end(m_Items), [](const auto& item) { return item.expired(); });
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Walk:
                if (m_Walk.Step(project, Passes(), WindowId())) RestartPasses();
                m_Seen.leg = int(m_Walk.Current());
                if (!m_Walk.InStudy() || !TakeStudy(project)) return true;
                m_Seen.enteredStudy = true;
                Enter(State::Study);
                return true;
            case State::Study:
                return StudyPass();
            case State::Flying:
                return FlyingPass();
            case State::Settling:
                return SettlingPass();
            case State::Back:
                if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
                m_Seen.backInCourtyard = true;
                Close();
                m_State = State::Closing;
                return false;
            case State::Closing:
                return false;
        }
        return false;
    }

    // The list as the player first sees it.
    bool StudyPass() {
        if (Passes() < 30) return true;
        std::shared_ptr<zk::CHOInventory> list = m_List.lock();
        std::shared_ptr<zk::CHOInstance> search = m_Search.lock();
        std::shared_ptr<zk::CWidget> area = m_Area.lock();
        if (!list || !search || !area) return true;
        m_Seen.running = search->IsActive();
        m_Seen.itemsListed = list->GetItemList().size();
        m_Seen.toFind = search->GetRealItemsToFind();
        m_Seen.area = BoxOf(area);
        for (zk::CHierarchyObject* child : area->GetChildren())
            if (auto label = zk::rtti_pointer_cast<zk::CLabel>(child->GetSelf()); label && label->IsVisible())
                m_Seen.labels.push_back(BoxOf(label));
        m_Seen.notFoundColour = list->m_NotFoundItemsColor;
        m_Seen.foundColour = list->m_FoundItemsColor;
        m_Seen.changesColour = list->m_ChangeFoundItemLabelColor;
        // The font the search measures the names in.
        zk::IMorl* root = list->GetCore() ? list->GetCore() : zk::GetEngineRoot();
        std::shared_ptr<zk::IGfxFont> font = root ? root->GetFont(list->m_Font) : nullptr;
        m_Seen.fontSize = font ? font->GetSize() : 0.0f;
        m_Picked = 0;
        Click();
        return true;
    }

    // A left click in the middle of the next thing, the scene showing 1:1.
    void Click() {
        std::shared_ptr<zk::CHOItem> item = m_Items[m_Picked].lock();
        if (!item) return;
        m_OldCopies.clear();
        for (zk::CHierarchyObject* child : ChildrenOf(m_List.lock(), "FoundItemsParent")) m_OldCopies.insert(child);
        const zk::vec2 at = item->GetPositionAbsolute();
        m_Seen.picks[m_Picked].start = at;
        HostTest::PushLeftClick(WindowId(), int(at.x + item->GetWidth() / 2), int(at.y + item->GetHeight() / 2));
        Enter(State::Flying);
    }

    // The copy of the thing just found, made for its flight to the list:
    // one thing flies at a time.
    std::shared_ptr<zk::CHOItemBase> NewCopy() const {
        for (zk::CHierarchyObject* child : ChildrenOf(m_List.lock(), "FoundItemsParent"))
            if (!m_OldCopies.count(child))
                if (auto copy = zk::rtti_pointer_cast<zk::CHOItemBase>(child->GetSelf())) return copy;
        return nullptr;
    }

    bool FlyingPass() {
        SPick& pick = m_Seen.picks[m_Picked];
        std::shared_ptr<zk::CHOItem> item = m_Items[m_Picked].lock();
        if (!item) return true;
        if (std::shared_ptr<zk::CHOItemBase> copy = NewCopy()) {
            if (pick.copy.empty()) pick.target = item->GetPositionInInventory();
            pick.copy.push_back({copy->GetPositionAbsolute(), copy->GetScale().x, copy->GetColor().a});
        }
        pick.found = item->IsItemFound();
        pick.leftTheDesk = !item->IsVisible();
        if (!item->IsItemInInventory() && Passes() < kArrivalLimit) return true;
        pick.arrived = item->IsItemInInventory();
        if (std::shared_ptr<zk::CHOInstance> search = m_Search.lock()) {
            pick.foundItems = search->m_FoundItems;
            if (m_Picked == kThingCount - 1) m_Seen.finished = search->IsFinished(false);
        }
        Enter(State::Settling);
        return true;
    }

    // After the arrival: the label's caption and colour, the erasing sound
    // and the seal pressed on a label whose things are all in.
    bool SettlingPass() {
        SPick& pick = m_Seen.picks[m_Picked];
        std::shared_ptr<zk::CHOItem> item = m_Items[m_Picked].lock();
        std::shared_ptr<zk::CWidget> label = item ? item->GetLabel() : nullptr;
        std::shared_ptr<zk::CWidget> seal = m_Seal.lock();
        if (label && seal) {
            const SBox box = BoxOf(label);
            pick.labelCentre = zk::vec2{box.x + box.w / 2, box.y + box.h / 2};
            const float scale = seal->GetScale().x;
            if (scale > pick.sealScale) {
                pick.sealScale = scale;
                pick.sealOffset = Distance(seal->GetPositionAbsolute(), pick.labelCentre);
            }
        }
        for (zk::CHierarchyObject* child : ChildrenOf(m_List.lock(), "TempObjectsParent"))
            if (zk::rtti_pointer_cast<zk::CScenario>(child->GetSelf())) pick.labelScenario = true;
        if (Passes() < kAfterArrival) return true;
        if (label) {
            const SBox box = BoxOf(label);
            pick.caption = box.text;
            pick.colour = label->GetColor();
        }
        pick.erasingSounds = m_Log.Count("Playing mechanics sound HO_Erasing");
        if (++m_Picked < kThingCount) {
            Click();
            return true;
        }
        Enter(State::Back);
        return true;
    }

    SSeen& m_Seen;
    const zk::TestSupport::LogCapture& m_Log;
    State m_State = State::Walk;
    HostTest::StudyWalk m_Walk;
    int m_Picked = 0;
    std::set<zk::CHierarchyObject*> m_OldCopies;
    std::weak_ptr<zk::CHOInventory> m_List;
    std::weak_ptr<zk::CHOInstance> m_Search;
    std::weak_ptr<zk::CWidget> m_Area;
    std::weak_ptr<zk::CWidget> m_Seal;
    std::weak_ptr<zk::CHOItem> m_Items[kThingCount];
};

// The labels grouped by their left edge, left to right.
std::map<int, std::vector<SBox>> Columns(const std::vector<SBox>& labels) {
    std::map<int, std::vector<SBox>> columns;
    for (const SBox& box : labels) columns[int(std::lround(box.x))].push_back(box);
    for (auto& [x, column] : columns)
        std::sort(column.begin(), column.end(), [](const SBox& a, const SBox& b) { return a.y < b.y; });
    return columns;
}

// How far a point lies off the straight line from a to b.
float OffLine(const zk::vec2& a, const zk::vec2& b, const zk::vec2& p) {
    const float length = Distance(a, b);
    if (length <= 0.0f) return Distance(a, p);
    return std::fabs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / length;
}

class DemoHO : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        HostTest::PrivateFolders folders;
        zk::TestSupport::LogCapture log;
        s_Seen = SSeen{};
        s_ExitCode = HostTest::RunDemoWith<Script>(s_Seen, log);
        s_Log = log.Entries();
    }
    void SetUp() override {
        ASSERT_NE(s_ExitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
        ASSERT_EQ(s_ExitCode, 0);
        ASSERT_TRUE(s_Seen.enteredStudy) << "the courtyard's \"STUDY\" sign leads to the study";
    }
    static bool Logged(char kind, const std::string& message) {
        return std::any_of(s_Log.begin(), s_Log.end(),
                           [&](const auto& entry) { return entry.kind == kind && entry.message == message; });
    }

    static SSeen s_Seen;
    static int s_ExitCode;
    static std::vector<zk::TestSupport::CapturedLogEntry> s_Log;
};

SSeen DemoHO::s_Seen;
int DemoHO::s_ExitCode = HostTest::kDemoDidNotStart;
std::vector<zk::TestSupport::CapturedLogEntry> DemoHO::s_Log;

TEST_F(DemoHO, TheSearchChoosesEveryThingOfTheStudyWithTheHierarchyWideSearch) {
    EXPECT_TRUE(s_Seen.running);
    // The twins come together: seven things, six names.
    EXPECT_EQ(s_Seen.itemsListed, size_t(kThingCount));
    EXPECT_EQ(s_Seen.toFind, kThingCount);
    EXPECT_GT(s_Seen.fontSize, 0.0f) << "the search measures the names in the list's own font";
    EXPECT_TRUE(Logged('m', "Ho Genetic Logic. Solution Found")) << "the list was chosen by the search, and fits";
    EXPECT_FALSE(Logged('e', "Ho Genetic Logic. Could not create layout"));
}

TEST_F(DemoHO, TheLabelsStandInColumnsInsideTheLabelsAreaAndTheTwinsShowTheirCount) {
    std::set<std::string> names;
    for (const SThing& thing : kThings) names.insert(thing.shown);
    ASSERT_EQ(s_Seen.labels.size(), names.size()) << "one label per name";
    std::set<std::string> captions;
    for (const SBox& box : s_Seen.labels) captions.insert(box.text);
    for (const std::string& name : names) EXPECT_TRUE(captions.count(ExpectedCaption(name, 0))) << name;
    EXPECT_TRUE(captions.count("Candle 0/2"));

    const SBox& area = s_Seen.area;
    ASSERT_GT(area.w, 0.0f);
    for (const SBox& box : s_Seen.labels) {
        SCOPED_TRACE(box.text);
        EXPECT_GT(box.w, 0.0f) << "fitted to its text";
        EXPECT_GE(box.x, area.x - 0.5f);
        EXPECT_GE(box.y, area.y - 0.5f);
        EXPECT_LE(box.x + box.w, area.x + area.w + 0.5f);
        EXPECT_LE(box.y + box.h, area.y + area.h + 0.5f);
    }

    // The column search found a layout: neither fallback was needed.
    EXPECT_FALSE(Logged('e', "This should never be called. Error in Genetic logic"));
    EXPECT_FALSE(Logged('e', "HoInventory - couldn't find good enough solution to place labels in inventory, sorry"));

    // Columns side by side without overlapping, their rows on the same lines
    // at one line step.
    const std::map<int, std::vector<SBox>> columns = Columns(s_Seen.labels);
    EXPECT_GE(columns.size(), 2u) << "the six names do not need one line each";
    const std::vector<SBox>& first = columns.begin()->second;
    float right = -1e9f;
    for (const auto& [x, column] : columns) {
        SCOPED_TRACE("column at x " + std::to_string(x));
        EXPECT_GE(float(x), right) << "a column starts right of the one before";
        ASSERT_LE(column.size(), first.size()) << "the first column is the longest";
        for (size_t row = 0; row < column.size(); ++row) {
            EXPECT_NEAR(column[row].y, first[row].y, 0.5f) << "row " << row;
            right = std::max(right, column[row].x + column[row].w);
        }
    }
    for (size_t row = 2; row < first.size(); ++row)
        EXPECT_NEAR(first[row].y - first[row - 1].y, first[1].y - first[0].y, 1.0f) << "row " << row;
}

TEST_F(DemoHO, AFoundThingsCopySwellsFadesAndFliesOnACurveToItsLabel) {
    for (int i = 0; i < kThingCount; ++i) {
        SCOPED_TRACE(kThings[i].object);
        const SPick& pick = s_Seen.picks[i];
        EXPECT_TRUE(pick.found);
        EXPECT_TRUE(pick.leftTheDesk) << "the thing itself is hidden while its copy flies";
        EXPECT_TRUE(pick.arrived);
        ASSERT_GE(pick.copy.size(), 10u) << "a copy flies for several frames";
        const float startDistance = Distance(pick.start, pick.target);
        ASSERT_GT(startDistance, 100.0f) << "the desk is far from the list";
        EXPECT_LT(Distance(pick.copy.front().at, pick.start), 0.25f * startDistance) << "it starts at the thing";
        EXPECT_LT(Distance(pick.copy.back().at, pick.target), 0.25f * startDistance) << "and ends at its label";
        int moves = 0, closer = 0;
        float offLine = 0.0f, largest = 0.0f, faintest = 1.0f;
        for (size_t s = 1; s < pick.copy.size(); ++s) {
            const SSample& before = pick.copy[s - 1];
            const SSample& now = pick.copy[s];
            moves += Distance(before.at, now.at) > 0.01f;
            closer += Distance(now.at, pick.target) < Distance(before.at, pick.target);
            offLine = std::max(offLine, OffLine(pick.start, pick.target, now.at));
            largest = std::max(largest, now.scale);
            faintest = std::min(faintest, now.alpha);
        }
        EXPECT_GE(moves, int(pick.copy.size()) / 2) << "it moves on most frames";
        EXPECT_GE(closer, int(pick.copy.size()) / 2) << "mostly towards its label";
        EXPECT_GT(offLine, 0.05f * startDistance) << "on a curve, not the straight line";
        EXPECT_GT(largest, 1.2f) << "the found scenario swells the copy";
        EXPECT_LT(faintest, 0.5f) << "and fades it";
    }
}

TEST_F(DemoHO, EachArrivalCountsTheFindAndCrossesTheNameOffOnceAllThingsOfItAreIn) {
    const float apart = ColourDistance(s_Seen.notFoundColour, s_Seen.foundColour);
    EXPECT_TRUE(s_Seen.changesColour);
    EXPECT_GT(apart, 0.3f) << "the found colour is told apart at a glance";
    bool sealChecked = false;
    for (int i = 0; i < kThingCount; ++i) {
        SCOPED_TRACE(kThings[i].object);
        const SPick& pick = s_Seen.picks[i];
        const std::string shown = kThings[i].shown;
        const bool allIn = CountNamed(shown, i + 1) == CountNamed(shown);
        EXPECT_EQ(pick.foundItems, i + 1);
        EXPECT_EQ(pick.caption, ExpectedCaption(shown, i + 1));
        const zk::color& expected = allIn ? s_Seen.foundColour : s_Seen.notFoundColour;
        EXPECT_LT(ColourDistance(pick.colour, expected), 0.02f) << (allIn ? "found colour" : "still not found");
        EXPECT_EQ(pick.erasingSounds, size_t(i + 1)) << "one \"HO_Erasing\" per arrival";
        // The first label to be completed is alone on the found list, so
        // the seal's scenario plays for it only.
        if (!allIn || sealChecked) continue;
        sealChecked = true;
        EXPECT_TRUE(pick.labelScenario) << "a clone of the label's scenario played";
        EXPECT_GT(pick.sealScale, 0.5f) << "the seal showed";
        EXPECT_GE(pick.sealOffset, 0.0f);
        EXPECT_LT(pick.sealOffset, 12.0f) << "on the label's middle";
    }
    EXPECT_TRUE(sealChecked);
}

TEST_F(DemoHO, FindingAllThingsFinishesTheSceneAndLeadsBackToTheCourtyard) {
    EXPECT_FALSE(s_Seen.gaveUp) << "the script stopped in state " << s_Seen.stage << " (walk leg " << s_Seen.leg << ")";
    EXPECT_TRUE(s_Seen.finished);
    EXPECT_EQ(std::count_if(s_Log.begin(), s_Log.end(),
                            [](const auto& entry) { return entry.message == "Playing mechanics sound HO_Finishing"; }),
              1);
    EXPECT_TRUE(s_Seen.backInCourtyard);
}

}  // namespace
}  // namespace demoho
