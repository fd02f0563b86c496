// Targets a firing or a stored callable calls stay alive for the call: a
// method may unload its own object or drop other targets (here or on another
// thread), and the objects released meanwhile die once the call is over.

#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/FunctionInfo/FunctionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace reftest {
namespace {

using CallHoldJournal = std::vector<std::string>;

// A sender with "OnClick" connected to Act of a, b and c, fired once so that
// every connection remembers its target; each receiver reports its death.
class CallHoldFixture : public ::testing::Test {
public:
    void SetUp() override {
        sender = MakeLive<CFnSender>("sender");
        for (const char* name : {"a", "b", "c"}) {
            receivers.push_back(MakeLive<CFnReceiver>(name));
            receivers.back()->onDestroy = [this, name] { destroyed.push_back(name); };
            EXPECT_TRUE(sender->ConnectTriggerTo("OnClick", receivers.back(), "Act"));
        }
        EXPECT_EQ(Fire(), (CallHoldJournal{"a.Act", "b.Act", "c.Act"}));
    }
    void TearDown() override {
        for (auto& receiver : receivers) Unload(receiver);
        Unload(sender);
    }
    CallHoldJournal Fire() {
        CallJournal().clear();
        sender->FireTrigger("OnClick");
        return CallJournal();
    }

    std::shared_ptr<CFnSender> sender;
    std::vector<std::shared_ptr<CFnReceiver>> receivers;
    std::vector<std::string> destroyed;
};

TEST_F(CallHoldFixture, MethodsMayReleaseTheirOwnObjectAndOtherTargets) {
    struct Case {
        const char* what;
        // Run by a's call, on a; the test holds the only references.
        std::function<void(CallHoldFixture&)> release;
        CallHoldJournal journal;
        std::vector<std::string> dead;
    };
    const Case cases[] = {
        {"a unloads itself",
         [](CallHoldFixture& f) { Unload(f.receivers[0]); },
         {"a.Act", "a.after", "b.Act", "c.Act"},
         {"a"}},
        // b's registry entry stays and merely expires: only its death tells
        // the connection that remembered it.
        {"a drops b without unregistering it",
         [](CallHoldFixture& f) { f.receivers[1].reset(); },
         {"a.Act", "a.after", "c.Act"},
         {"b"}},
        {"a drops itself and c without unregistering them",
         [](CallHoldFixture& f) {
             f.receivers[2].reset();
             f.receivers[0].reset();
         },
         {"a.Act", "a.after", "b.Act"},
         {"c", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        receivers.clear();
        SetUp();
        destroyed.clear();
        const auto& release = c.release;
        bool done = false;
        receivers[0]->action = [this, &release, &done](CFnReceiver& self) {
            if (done) return;
            done = true;
            release(*this);
            // The object being called is still there to be used (freed
            // memory without the hold); on the holding thread nothing dies
            // while the firing runs.
            EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), "a"), 0);
            if (IsCallHoldThread()) {
                EXPECT_TRUE(destroyed.empty());
            }
            self.Record("after");
        };
        EXPECT_EQ(Fire(), c.journal);
        EXPECT_EQ(destroyed, c.dead);
    }
}

// A firing inside a firing: what the inner one releases lives until the
// outer one ends.
TEST_F(CallHoldFixture, ReleasedObjectsDieWhenTheOutermostFiringEnds) {
    size_t deadAfterInner = 99;
    int depth = 0;
    receivers[0]->action = [this, &deadAfterInner, &depth](CFnReceiver&) {
        if (++depth == 1) {
            sender->FireTrigger("OnClick");
            deadAfterInner = destroyed.size();
        } else if (depth == 2) {
            receivers[1].reset();
        }
    };
    EXPECT_EQ(Fire(), (CallHoldJournal{"a.Act", "a.Act", "c.Act", "c.Act"}));
    if (IsCallHoldThread()) {
        EXPECT_EQ(deadAfterInner, 0u);
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"b"}));
}

TEST_F(CallHoldFixture, StoredCallableTargetMayUnloadItself) {
    Function<void (*)()> callable;
    ASSERT_TRUE(receivers[0]->BindFunction("Act", &callable));
    CallJournal().clear();
    callable();
    bool done = false;
    receivers[0]->action = [this, &done](CFnReceiver& self) {
        if (done) return;
        done = true;
        Unload(receivers[0]);
        EXPECT_TRUE(destroyed.empty());  // held for the call, whatever the thread
        self.Record("after");
    };
    callable();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a"}));
    callable();  // nothing left to call
    EXPECT_EQ(CallJournal(), (CallHoldJournal{"a.Act", "a.Act", "a.after"}));
    EXPECT_FALSE(callable.IsValid());
}

// Another thread lets go of the last references of the object being called
// and of a target still to come, while the call runs.
TEST_F(CallHoldFixture, AnotherThreadReleasesTargetsDuringTheCall) {
    std::mutex lock;
    std::condition_variable changed;
    bool handed = false;
    bool released = false;
    std::shared_ptr<CFnReceiver> a = std::move(receivers[0]);
    std::shared_ptr<CFnReceiver> b = std::move(receivers[1]);
    std::thread other([&] {
        std::unique_lock<std::mutex> wait(lock);
        changed.wait(wait, [&] { return handed; });
        std::shared_ptr<CFnReceiver> mineA = std::move(a);
        std::shared_ptr<CFnReceiver> mineB = std::move(b);
        wait.unlock();
        mineA.reset();
        mineB.reset();
        wait.lock();
        released = true;
        changed.notify_all();
    });
    bool done = false;
    a->action = [&](CFnReceiver& self) {
        if (done) return;
        done = true;
        std::unique_lock<std::mutex> wait(lock);
        handed = true;
        changed.notify_all();
        changed.wait(wait, [&] { return released; });
        // b may die at once (without a holding thread a firing holds each
        // target strongly); the object being called may not.
        EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), "a"), 0);
        self.Record("after");
    };
    EXPECT_EQ(Fire(), (CallHoldJournal{"a.Act", "a.after", "c.Act"}));
    other.join();
    EXPECT_EQ(destroyed.size(), 2u);

    // Released on another thread while no call runs: deleted at once.
    std::thread outside([this] { receivers[2].reset(); });
    outside.join();
    EXPECT_EQ(destroyed.size(), 3u);
}

// Appending a trigger's own connections to it moves the list they are read
// from; during a firing the firing's list stays as it was.
TEST_F(CallHoldFixture, ATriggerCopiesItsOwnConnectionsAlsoWhileFiring) {
    const TriggerInstancePtr trigger = sender->FindTrigger("OnClick");
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->CopyConnectionsFrom(trigger, false));
    EXPECT_EQ(trigger->GetConnectionCount(), 6u);
    const CallHoldJournal six{"a.Act", "b.Act", "c.Act", "a.Act", "b.Act", "c.Act"};
    EXPECT_EQ(Fire(), six);
    bool done = false;
    receivers[0]->action = [&trigger, &done](CFnReceiver&) {
        if (done) return;
        done = true;
        EXPECT_TRUE(trigger->CopyConnectionsFrom(trigger, false));
    };
    EXPECT_EQ(Fire(), six);
    EXPECT_EQ(trigger->GetConnectionCount(), 12u);
    EXPECT_EQ(Fire().size(), 12u);
}

// Many targets let go of by another thread at any moment while the firings
// run: every call lands on a live object and every object dies.
TEST(CallHoldStress, TargetsReleasedOnAnotherThreadWhileFiring) {
    constexpr int kTargets = 200;
    auto sender = MakeLive<CFnSender>("sender");
    std::atomic<int> dead{0};
    std::vector<std::shared_ptr<CFnReceiver>> targets;
    for (int i = 0; i < kTargets; ++i) {
        targets.push_back(MakeLive<CFnReceiver>("t" + std::to_string(i)));
        targets.back()->onDestroy = [&dead] { dead.fetch_add(1); };
        ASSERT_TRUE(sender->ConnectTriggerTo("OnClick", targets.back(), "Quiet"));
    }
    sender->FireTrigger("OnClick");
    std::atomic<bool> started{false};
    std::thread other([&targets, &started] {
        std::vector<std::shared_ptr<CFnReceiver>> mine = std::move(targets);
        started = true;
        for (auto& target : mine) {
            target.reset();
            std::this_thread::yield();
        }
    });
    while (!started.load()) std::this_thread::yield();
    int firings = 0;
    while (dead.load() < kTargets && firings < 1000000) {
        CallJournal().clear();
        sender->FireTrigger("OnClick");
        ++firings;
    }
    other.join();
    CallJournal().clear();
    EXPECT_EQ(sender->FireTrigger("OnClick"), kTriggerNothingCalled);
    EXPECT_EQ(dead.load(), kTargets);
    Unload(sender);
}

}  // namespace
}  // namespace reftest
