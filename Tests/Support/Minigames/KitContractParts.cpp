// The pieces both contract suites share: journal events, invariant lines,
// the storm of random input, the seed check and the registration round trip.

#include "Tests/Support/Minigames/KitContractParts.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitBuilders.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <algorithm>
#include <random>
#include <regex>

namespace mgkit {

namespace {

// The object's path below its hierarchy's root (whose name is the file's).
std::string KpPathBelowRoot(zk::CHierarchyObject& object) {
    const std::string path = object.GetPath();
    const size_t dot = path.find('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

zk::HierarchyObjectPtr KpFindBelowRoot(zk::CHierarchy& hierarchy, const std::string& path) {
    zk::CHierarchyObject* root = zk::CHierarchyObject::From(hierarchy.GetRoot());
    return root ? hierarchy.FindObjectByPath(root->GetName() + path) : nullptr;
}

// Every field's text form, each referenced identity given as the path of
// its target: a map loaded on its own gives its objects new identities.
std::vector<std::string> KpFieldTexts(zk::CHierarchyObject& object) {
    static const std::regex guid("-?[0-9]+(:-?[0-9]+){10}");
    zk::CHierarchy* hierarchy = object.GetHierarchyRaw();
    std::vector<std::string> texts;
    for (const zk::FieldPtr& field : object.GetClassTypeInfo()->GetFields()) {
        std::string text;
        if (!field->ToString(&object, text)) continue;
        if ((field->GetEditorKind() & ~zk::kEditorList) == zk::kEditorReference && hierarchy) {
            std::string named;
            auto at = text.cbegin();
            for (std::sregex_iterator it(text.begin(), text.end(), guid), end; it != end; ++it) {
                named.append(at, (*it)[0].first);
                auto target = As<zk::CHierarchyObject>(hierarchy->FindObjectByGuid(zk::StringToGuid(it->str())));
                named += target ? "<" + KpPathBelowRoot(*target) + ">" : std::string("<none>");
                at = (*it)[0].second;
            }
            text = named.append(at, text.cend());
        }
        texts.push_back(field->GetFullName() + " = " + text);
    }
    return texts;
}

// A point just outside the widget, on the side the number picks.
zk::vec2 KpBeside(zk::CWidget& widget, int side) {
    const zk::vec2 centre = World::CenterOf(widget);
    const float dx = widget.GetWidth() * 0.5f + 12.0f;
    const float dy = widget.GetHeight() * 0.5f + 12.0f;
    switch (side % 4) {
        case 0:
            return {centre.x - dx, centre.y};
        case 1:
            return {centre.x + dx, centre.y};
        case 2:
            return {centre.x, centre.y - dy};
        default:
            return {centre.x, centre.y + dy};
    }
}

}  // namespace

std::vector<std::string> TriggersAndActionsOf(const std::string& who) {
    std::vector<std::string> events;
    for (const SJournalLine& line : Journal::Lines())
        if ((line.kind == "trigger" || line.kind == "action") && line.who == who)
            events.push_back(line.kind + " " + line.what);
    return events;
}

size_t CountOfEvent(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}

void FailBrokenInvariants(const std::vector<std::string>& broken, const std::string& when) {
    for (const std::string& line : broken) ADD_FAILURE() << when << ": " << line;
}

bool RunInputStorm(World& world, const std::vector<std::shared_ptr<zk::CWidget>>& targets, uint32_t seed,
                   const StormTable& moves, const std::function<void(const std::string&)>& expectInvariants) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> kind(0, static_cast<int>(moves.size()) - 1);
    std::uniform_real_distribution<float> x(0.0f, 1024.0f);
    std::uniform_real_distribution<float> y(0.0f, 768.0f);
    std::uniform_int_distribution<size_t> pick(0, targets.size() - 1);
    for (int step = 0; step < 2000; ++step) {
        switch (moves[static_cast<size_t>(kind(random))]) {
            case StormMove::ClickTarget:
                world.Click(*targets[pick(random)]);
                break;
            case StormMove::ClickBeside:
                world.ClickAt(KpBeside(*targets[pick(random)], static_cast<int>(random() % 4)));
                break;
            case StormMove::ClickAnywhere:
                world.ClickAt({x(random), y(random)});
                break;
            case StormMove::RightClick:
                world.RightClick();
                break;
            case StormMove::CheatKey:
                world.Key(random() % 2 ? kKeyH : kKeyS);
                break;
            case StormMove::DragBetweenTargets:
                world.Drag(World::CenterOf(*targets[pick(random)]), World::CenterOf(*targets[pick(random)]), 2, 0.05f);
                break;
            case StormMove::DragToAnywhere:
                world.Drag(World::CenterOf(*targets[pick(random)]), {x(random), y(random)}, 2, 0.05f);
                break;
            case StormMove::Frame:
                world.Frame();
                break;
        }
        if (step % 100 == 99) expectInvariants("after step " + std::to_string(step + 1));
        if (::testing::Test::HasFailure()) return false;
    }
    return true;
}

void ExpectSameSeedSameSnapshot(WorldOptions options,
                                const std::function<std::string(const WorldOptions&)>& snapshotOfRun) {
    options.seed = 4242;
    std::vector<std::string> snapshots;
    for (int run = 0; run < 2; ++run) {
        snapshots.push_back(snapshotOfRun(options));
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(snapshots[0], snapshots[1]);
}

void ExpectClassesMadeByName(const std::vector<std::string>& classes) {
    alignas(std::max_align_t) static unsigned char scratch[zk::CRTTISystem::kScratchSize];
    projecttest::FileBuilder made;
    for (const std::string& className : classes) {
        SCOPED_TRACE(className);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
        ASSERT_TRUE(type) << "not registered";
        zk::TestSupport::LogCapture log;
        type->CheckDefaults(scratch, sizeof(scratch));
        EXPECT_FALSE(log.Contains("Default value mismatch")) << "a constructor default differs from its field's";
        EXPECT_TRUE(Make(made.Root(), className, "Made"));
    }
}

void ExpectRoomRoundTrips(World& world, const std::string& fileName) {
    projecttest::FileBuilder& room = world.RoomFile();
    const std::string xml = world.ToXml(room, fileName);
    const std::vector<std::shared_ptr<zk::CHierarchy>> copies = {world.FromXml(xml, fileName),
                                                                 world.ToBinaryAndBack(*room.Get())};
    std::vector<zk::HierarchyObjectPtr> written;
    room.Get()->GetAllObjects(written);
    for (const zk::HierarchyObjectPtr& object : written) {
        zk::CHierarchyObject* original = zk::CHierarchyObject::From(object);
        if (!original || original->GetParent() == nullptr) continue;
        SCOPED_TRACE(KpPathBelowRoot(*original));
        for (const std::shared_ptr<zk::CHierarchy>& copy : copies) {
            auto loaded = As<zk::CHierarchyObject>(KpFindBelowRoot(*copy, KpPathBelowRoot(*original)));
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->GetClassTypeInfo()->GetName(), original->GetClassTypeInfo()->GetName());
            EXPECT_EQ(KpFieldTexts(*loaded), KpFieldTexts(*original));
        }
    }
}

}  // namespace mgkit
