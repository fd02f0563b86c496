// The object queue on real timers in a real hierarchy with its project:
// entries run in order, 0.1 s after they are chosen and each after the
// previous one reported back; bad entries are refused or dropped; a
// fast-forward performs every entry; old-format entries convert.

#include "Tests/Core/GameObjects/Counters/QueueTestClasses.h"

#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace queuetest {
namespace {

using Calls = std::vector<std::string>;
using zk::TestSupport::LogCapture;

constexpr float kStep = 0.02f;

template <class T>
std::shared_ptr<T> Make(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& className,
                        const std::string& name) {
    zk::CHierarchyObject* made =
        zk::CHierarchyObject::From(hierarchy->CreateObject(className, name, hierarchy->GetRoot()));
    return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

std::vector<zk::reference_ptr<zk::CHierarchyObject>> Refs(
    const std::vector<std::shared_ptr<zk::CHierarchyObject>>& objects) {
    std::vector<zk::reference_ptr<zk::CHierarchyObject>> refs(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) refs[i] = objects[i];
    return refs;
}

// A scene with a queue, two targets and three data objects, in a project
// that destroys the timers the queue is done with.
class QueueScene : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        pages.clear();
        m_ProjectHierarchy = zk::CMorl::Morl()->CreateHierarchy(false, false);
        m_Project = Make<zk::CProject>(m_ProjectHierarchy, "CProject", "Project");
        ASSERT_TRUE(m_Project);
        m_Scene = zk::CMorl::Morl()->CreateHierarchy(false, false);
        m_Scene->SetProject(m_Project->GetObjectSelf());
        queue = Make<zk::CHierarchyObjectQueue>(m_Scene, "CHierarchyObjectQueue", "Queue");
        first = Make<CCqQueueTarget>(m_Scene, "CCqQueueTarget", "First");
        second = Make<CCqQueueTarget>(m_Scene, "CCqQueueTarget", "Second");
        for (const char* name : {"PageA", "PageB", "PageC"})
            pages.push_back(Make<zk::CHierarchyObject>(m_Scene, "CHierarchyObject", name));
        ASSERT_TRUE(queue && first && second);
    }
    void TearDown() override {
        for (auto& hierarchy : {m_Scene, m_ProjectHierarchy})
            if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    }

    // Frames of kStep for the given seconds: the scene, then the project.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 0.001f; t += kStep) {
            m_Scene->Update(kStep);
            m_Project->Update(kStep);
        }
    }
    // Frames until the journal grows; the seconds it took (-1: it did not
    // within the limit).
    float RunUntilCall(float limit = 1.0f) {
        const size_t before = Journal().size();
        for (float t = kStep; t < limit + 0.001f; t += kStep) {
            m_Scene->Update(kStep);
            m_Project->Update(kStep);
            if (Journal().size() > before) return t;
        }
        return -1.0f;
    }

    std::shared_ptr<zk::CHierarchy> m_Scene;
    std::shared_ptr<zk::CHierarchy> m_ProjectHierarchy;
    std::shared_ptr<zk::CProject> m_Project;
    std::shared_ptr<zk::CHierarchyObjectQueue> queue;
    std::shared_ptr<CCqQueueTarget> first;
    std::shared_ptr<CCqQueueTarget> second;
    std::vector<std::shared_ptr<zk::CHierarchyObject>> pages;
};

TEST_F(QueueScene, TwoEntriesRunInOrderATenthOfASecondApartEachAfterThePreviousReportedBack) {
    queue->AddToQueue(first, "Take", pages[0]);
    queue->AddToQueue(second, "Take", pages[1]);
    EXPECT_EQ(queue->GetEntryCount(), 2u);
    EXPECT_FALSE(queue->CanPerform()) << "the first entry is chosen at once";
    EXPECT_TRUE(Journal().empty());

    const float firstAfter = RunUntilCall();
    EXPECT_NEAR(firstAfter, 0.1f, kStep + 0.001f);
    EXPECT_EQ(Journal(), (Calls{"First:PageA"}));
    EXPECT_EQ(first->lastEnd, "PerformEnd");
    EXPECT_EQ(first->lastQueue.lock(), queue) << "the queue hands itself over";

    Run(0.5f);
    EXPECT_EQ(Journal(), (Calls{"First:PageA"})) << "the second waits for the first's report";
    EXPECT_EQ(queue->GetEntryCount(), 2u);

    ASSERT_TRUE(first->Finish());
    EXPECT_EQ(queue->GetEntryCount(), 1u);
    EXPECT_TRUE(queue->CanPerform());
    const float secondAfter = RunUntilCall();
    EXPECT_NEAR(secondAfter, 0.1f + kStep, kStep + 0.001f) << "chosen by the next update, run 0.1 s later";
    EXPECT_EQ(Journal(), (Calls{"First:PageA", "Second:PageB"}));
    ASSERT_TRUE(second->Finish());
    EXPECT_EQ(queue->GetEntryCount(), 0u);
    EXPECT_EQ(queue->GetCurrentIndex(), -1);
}

TEST_F(QueueScene, AMethodAnsweringFalseEndsItsEntryAtOnceAndTheNextStartsOnTheNextUpdate) {
    first->m_TakeOver = false;
    queue->AddToQueue(first, "Take", pages[0]);
    queue->AddToQueue(second, "Take", pages[1]);
    ASSERT_GT(RunUntilCall(), 0.0f);
    EXPECT_EQ(queue->GetEntryCount(), 1u) << "the first entry ended with its call";
    const float next = RunUntilCall();
    EXPECT_NEAR(next, 0.1f + kStep, kStep + 0.001f);
    EXPECT_EQ(Journal(), (Calls{"First:PageA", "Second:PageB"}));
}

TEST_F(QueueScene, AnEntryWithoutDataIsRefusedWithItsMessage) {
    LogCapture log;
    queue->AddToQueue(first, "Take", nullptr);
    EXPECT_EQ(queue->GetEntryCount(), 0u);
    EXPECT_TRUE(queue->CanPerform());
    EXPECT_EQ(log.Count("Incorect arguments in CHierarchyObjectQueue::AddObject"), 1u);
    Run(0.3f);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(QueueScene, AMethodTheQueueCannotCallIsReportedAndBlocksTheQueue) {
    const struct {
        const char* name;
        const char* method;
    } rows[] = {{"unknown name", "Missing"}, {"other signature", "Wrong"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        LogCapture log;
        queue->AddToQueue(first, row.method, pages[0]);
        queue->AddToQueue(second, "Take", pages[1]);
        Run(0.5f);
        EXPECT_EQ(log.Count("CHierarchyObjectQueue could not find suitable method to call"), 1u);
        EXPECT_TRUE(Journal().empty());
        EXPECT_EQ(queue->GetEntryCount(), 2u) << "the entry stays";
        EXPECT_FALSE(queue->CanPerform()) << "and blocks the queue";
        // A report through "PerformEnd" lets the queue go on.
        zk::Function<void (*)()> end;
        ASSERT_TRUE(queue->BindFunction("PerformEnd", &end));
        end();
        EXPECT_GT(RunUntilCall(), 0.0f);
        EXPECT_EQ(Journal(), (Calls{"Second:PageB"}));
    }
}

TEST_F(QueueScene, AnEntryWhoseDataIsGoneIsDroppedSilently) {
    queue->AddToQueue(first, "Take", pages[0]);
    queue->AddToQueue(second, "Take", pages[1]);
    queue->AddToQueue(first, "Take", pages[2]);
    m_Scene->DestroyObject(pages[1]->GetObjectSelf());
    pages[1].reset();
    LogCapture log;
    ASSERT_GT(RunUntilCall(), 0.0f);
    ASSERT_TRUE(first->Finish());
    // The next update finds the second entry's data gone and drops it; the
    // one after chooses the third.
    EXPECT_GT(RunUntilCall(), 0.0f);
    EXPECT_EQ(Journal(), (Calls{"First:PageA", "First:PageC"}));
    EXPECT_TRUE(log.Messages('e').empty());
}

TEST_F(QueueScene, AnEntryWhoseObjectIsGoneWhenItsTimerEndsStaysAndWaits) {
    queue->AddToQueue(second, "Take", pages[0]);
    m_Scene->DestroyObject(second->GetObjectSelf());
    second.reset();
    Run(0.5f);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(queue->GetEntryCount(), 1u);
    EXPECT_FALSE(queue->CanPerform());
}

TEST_F(QueueScene, FastForwardWithRetryOperationPerformsEveryEntryAndEmptiesTheLists) {
    // Every method answers false, so each entry is removed as soon as it is
    // called and the next moves into its place: none may be passed over.
    first->m_TakeOver = false;
    second->m_TakeOver = false;
    const struct {
        const char* name;
        bool retryOperation;
        int mode;
        Calls calls;
    } rows[] = {
        {"retry operation", true, 2, {"First:PageA", "Second:PageB", "First:PageC"}},
        {"no retry operation", false, 2, {}},
        {"fast-forward mode 8", true, 8, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Journal().clear();
        queue->m_RetryOperation = row.retryOperation;
        // Entries written as a save would hold them, the queue idle.
        queue->m_CallObjects = Refs({first, second, first});
        queue->m_CallMethods = {"Take", "Take", "Take"};
        queue->m_CallData = Refs({pages[0], pages[1], pages[2]});
        queue->m_CanPerform = true;
        m_Scene->FastForward(row.mode);
        EXPECT_EQ(Journal(), row.calls);
        EXPECT_EQ(queue->GetEntryCount(), row.calls.empty() ? 3u : 0u);
        EXPECT_EQ(queue->m_CallObjects.size(), queue->GetEntryCount());
        EXPECT_EQ(queue->m_CallMethods.size(), queue->GetEntryCount());
        float remaining = -1.0f;
        EXPECT_FALSE(queue->IsBusy(remaining)) << "never busy";
        EXPECT_EQ(remaining, 0.0f);
        queue->m_CallObjects.clear();
        queue->m_CallMethods.clear();
        queue->m_CallData.clear();
    }
}

TEST_F(QueueScene, ADeferredPerformIsNotPerformedByFastForward) {
    queue->m_RetryOperation = true;
    queue->m_RetryPerform = true;
    queue->m_CallObjects = Refs({first});
    queue->m_CallMethods = {"Take"};
    queue->m_CallData = Refs({pages[0]});
    float remaining = -1.0f;
    EXPECT_FALSE(queue->IsBusy(remaining));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(queue->GetEntryCount(), 1u);
}

TEST_F(QueueScene, EnteringLogsTheSwitchStateAndClearsADeferredPerform) {
    queue->m_RetryPerform = true;
    queue->m_CanPerform = false;
    LogCapture log;
    queue->EnterLocation();
    EXPECT_TRUE(queue->CanPerform());
    EXPECT_FALSE(queue->IsRetryPending());
    bool logged = false;
    for (const auto& entry : log.Entries())
        if (entry.message == "Isinmapswitching = 0") {
            logged = true;
            EXPECT_EQ(entry.kind, 'm');
            EXPECT_EQ(entry.level, 10000);
            EXPECT_EQ(entry.function, "zk::CHierarchyObjectQueue::EnterLocation");
        }
    EXPECT_TRUE(logged);
}

TEST_F(QueueScene, OldFormatEntriesConvertToEntriesOfTheNamedMethod) {
    queue->m_ObjectsProvider = first;
    queue->m_ObjectsQueue = Refs({pages[0], pages[1]});
    LogCapture log;
    queue->SetPerformActionFunctionName("Take");
    EXPECT_TRUE(log.Has('m', "CHierarchyObjectQueue: Converting data into new format."));
    EXPECT_TRUE(queue->m_ObjectsQueue.empty());
    ASSERT_EQ(queue->GetEntryCount(), 2u);
    EXPECT_EQ(queue->m_CallMethods, (std::vector<std::string>{"Take", "Take"}));
    EXPECT_EQ(queue->m_CallObjects[1].lock(), first);
    ASSERT_GT(RunUntilCall(), 0.0f);
    ASSERT_TRUE(first->Finish());
    ASSERT_GT(RunUntilCall(), 0.0f);
    EXPECT_EQ(Journal(), (Calls{"First:PageA", "First:PageB"}));
    // Nothing to convert: no message.
    log.Clear();
    queue->SetPerformActionFunctionName("Other");
    EXPECT_TRUE(log.Messages('m').empty());
}

}  // namespace
}  // namespace queuetest
