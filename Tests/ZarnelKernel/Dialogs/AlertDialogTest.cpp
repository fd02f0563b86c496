// The private copy's alert: its state, the box it shows (captions, order,
// default and cancel buttons) and the callback, which runs in the copy's
// dispatch pass on the thread that drains the queue.

#include "Tests/ZarnelKernel/Dialogs/ScriptedUser.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"
#include "ZarnelKernel/Source/Platform/Dialogs/DialogFrontEnds.h"
#include "ZarnelKernel/Source/Platform/Dialogs/SdlAlertDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using ZarnelTest::DispatchOnOwnThread;
using ZarnelTest::ScriptedUser;
using Captions = std::vector<std::string>;

namespace {

struct Answer {
    std::thread::id thread;
    int slot;
    std::string title;  // of the dialog handed to the callback
};

// Collects callback calls; shared with the callbacks, so it outlives them.
struct Answers {
    std::mutex mutex;
    std::vector<Answer> list;
    std::vector<Answer> Get() {
        std::lock_guard<std::mutex> lock(mutex);
        return list;
    }
};

zkprv::AlertDialogCallback Recorder(const std::shared_ptr<Answers>& answers) {
    return [answers](std::shared_ptr<zkprv::IAlertDialog> dialog, zkprv::AlertButton::Type slot) {
        const char* title = dialog ? dialog->GetTitle() : nullptr;
        std::lock_guard<std::mutex> lock(answers->mutex);
        answers->list.push_back({std::this_thread::get_id(), slot, title ? title : "<no dialog or title>"});
    };
}

std::shared_ptr<zkprv::BaseAlertDialog> NewAlert() {
    return std::dynamic_pointer_cast<zkprv::BaseAlertDialog>(zkprv::CreateAlertDialog());
}

bool Logged(ZarnelTest::LogCapture& log, char kind, const std::string& text) {
    const auto entries = log.Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const ZarnelTest::CapturedLogEntry& e) {
        return e.kind == kind && e.message.find(text) != std::string::npos;
    });
}

}  // namespace

TEST(Alert, TheBoxAndItsCallbackRunInTheDispatchPassOnItsThread) {
    ScriptedUser user;
    user.Press(1);
    auto answers = std::make_shared<Answers>();
    auto alert = NewAlert();
    ASSERT_NE(alert, nullptr);
    alert->SetTitle("Rate us");
    alert->SetMessage("Do you like the game?");
    alert->SetButton(0, "Later");
    alert->SetButton(1, "Yes");
    alert->SetCallback(Recorder(answers));

    EXPECT_TRUE(alert->Show());
    alert.reset();  // the posted box keeps the dialog alive
    EXPECT_TRUE(user.Shown().empty()) << "nothing is shown before the dispatch pass";
    EXPECT_TRUE(answers->Get().empty());

    const std::thread::id dispatcher = DispatchOnOwnThread();
    ASSERT_EQ(user.Shown().size(), 1u);
    EXPECT_EQ(user.Shown()[0].thread, dispatcher);
    EXPECT_EQ(user.Shown()[0].request.title, "Rate us");
    EXPECT_EQ(user.Shown()[0].request.message, "Do you like the game?");
    ASSERT_EQ(answers->Get().size(), 1u);
    EXPECT_EQ(answers->Get()[0].thread, dispatcher);
    EXPECT_NE(answers->Get()[0].thread, std::this_thread::get_id());
    EXPECT_EQ(answers->Get()[0].slot, 1);
    EXPECT_EQ(answers->Get()[0].title, "Rate us");

    DispatchOnOwnThread();
    EXPECT_EQ(user.Shown().size(), 1u) << "one box per Show";
    EXPECT_EQ(answers->Get().size(), 1u);
}

TEST(Alert, SlotsOrderDefaultAndCancelButtons) {
    struct Case {
        const char* name;
        const char* captions[3];  // per slot; null: not set
        int order;
        int cancel;
        int press;  // position in the shown list; -1: closed without a button
        Captions shown;
        int defaultPosition;
        int cancelPosition;
        int answeredSlot;  // -1: no callback
    };
    const Case cases[] = {
        {"slots 0 and 2", {"Yes", nullptr, "No"}, 0, -1, 1, {"Yes", "No"}, 1, -1, 2},
        {"reversed order", {"A", "B", "C"}, 2, -1, 0, {"C", "B", "A"}, 2, -1, 2},
        {"order 1 keeps slot order", {"A", "B", "C"}, 1, 1, 2, {"A", "B", "C"}, 2, 1, 2},
        {"closed: the cancel slot", {"A", "B", "C"}, 2, 0, -1, {"C", "B", "A"}, 2, 2, 0},
        {"closed: cancel slot 2 of two buttons", {"Yes", nullptr, "No"}, 0, 2, -1, {"Yes", "No"}, 1, 1, 2},
        {"closed: the only button", {nullptr, nullptr, "Only"}, 0, -1, -1, {"Only"}, 0, 0, 2},
        {"closed: no cancel button", {"A", "B", nullptr}, 0, -1, -1, {"A", "B"}, 1, -1, -1},
        {"closed: cancel slot not shown", {"A", nullptr, "C"}, 0, 1, -1, {"A", "C"}, 1, -1, -1},
        {"unknown position counts as closed", {"A", "B", nullptr}, 0, 1, 5, {"A", "B"}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUser user;
        user.Press(c.press);
        auto answers = std::make_shared<Answers>();
        auto alert = NewAlert();
        for (unsigned slot = 0; slot < 3; ++slot) alert->SetButton(slot, c.captions[slot]);
        alert->SetButtonOrder(c.order);
        alert->SetCancelButton(c.cancel);
        alert->SetCallback(Recorder(answers));
        ASSERT_TRUE(alert->Show());
        DispatchOnOwnThread();

        const auto shown = user.Shown();
        ASSERT_EQ(shown.size(), 1u);
        const zkprv::MessageBoxRequest& box = shown[0].request;
        EXPECT_EQ(box.captions, c.shown);
        EXPECT_EQ(box.defaultPosition, c.defaultPosition) << "the last shown button";
        EXPECT_EQ(box.cancelPosition, c.cancelPosition);
        if (c.answeredSlot < 0) {
            EXPECT_TRUE(answers->Get().empty());
        } else {
            ASSERT_EQ(answers->Get().size(), 1u);
            EXPECT_EQ(answers->Get()[0].slot, c.answeredSlot);
        }
    }
}

TEST(Alert, WithoutButtonsNothingIsPosted) {
    ScriptedUser user;
    auto answers = std::make_shared<Answers>();
    auto alert = NewAlert();
    alert->SetTitle("T");
    alert->SetButton(1, "B");
    alert->SetButton(1, nullptr);
    alert->SetCallback(Recorder(answers));
    EXPECT_FALSE(alert->Show());
    DispatchOnOwnThread();
    EXPECT_TRUE(user.Shown().empty());
    EXPECT_TRUE(answers->Get().empty());
}

TEST(Alert, InvokeCallbackRefusesSlotsOutsideTheThree) {
    auto answers = std::make_shared<Answers>();
    auto alert = NewAlert();
    alert->SetTitle("T");
    alert->SetCallback(Recorder(answers));
    struct Case {
        int slot;
        bool called;
    };
    for (const Case& c : {Case{3, false}, Case{-1, false}, Case{100, false}, Case{0, true}, Case{2, true}}) {
        SCOPED_TRACE(c.slot);
        ZarnelTest::LogCapture log;
        const size_t before = answers->Get().size();
        alert->InvokeCallback(c.slot);
        const auto entries = log.Entries();
        if (c.called) {
            EXPECT_TRUE(entries.empty());
            ASSERT_EQ(answers->Get().size(), before + 1);
            // At once, on the calling thread.
            EXPECT_EQ(answers->Get().back().thread, std::this_thread::get_id());
            EXPECT_EQ(answers->Get().back().slot, c.slot);
        } else {
            EXPECT_EQ(answers->Get().size(), before);
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].kind, 'e');
            EXPECT_EQ(entries[0].function, "zkprv::BaseAlertDialog::InvokeCallback");
            EXPECT_EQ(entries[0].message, "AlertDialog: Invalid button index.");
        }
    }
}

TEST(Alert, FieldsSlotsAndCounts) {
    auto alert = NewAlert();
    EXPECT_EQ(alert->GetTitle(), nullptr);
    EXPECT_EQ(alert->GetMessage(), nullptr);
    EXPECT_EQ(alert->GetCancelButton(), -1);
    EXPECT_EQ(alert->GetButtonCount(), 0);

    alert->SetTitle("");
    ASSERT_NE(alert->GetTitle(), nullptr) << "an empty title is still a title";
    alert->SetTitle(nullptr);
    EXPECT_EQ(alert->GetTitle(), nullptr);

    alert->SetButton(3, "Ignored");
    EXPECT_EQ(alert->GetButtonCount(), 0);
    EXPECT_EQ(alert->GetButton(3), nullptr);
    alert->SetButton(0, "A");
    alert->SetButton(2, "C");
    alert->SetButton(2, "C again");
    EXPECT_EQ(alert->GetButtonCount(), 2) << "setting a set slot again keeps the count";
    EXPECT_STREQ(alert->GetButton(2), "C again");
    EXPECT_EQ(alert->GetButton(1), nullptr);
    alert->SetButton(1, nullptr);
    EXPECT_EQ(alert->GetButtonCount(), 2) << "clearing an unset slot changes nothing";
    alert->SetButton(0, nullptr);
    EXPECT_EQ(alert->GetButtonCount(), 1);
    EXPECT_EQ(alert->GetButton(0), nullptr);

    alert->SetCancelButton(2);
    alert->SetCancelButton(5);
    alert->SetCancelButton(-2);
    EXPECT_EQ(alert->GetCancelButton(), 2);
    alert->SetCancelButton(-1);
    EXPECT_EQ(alert->GetCancelButton(), -1);

    alert->SetButtonOrder(7);
    EXPECT_EQ(alert->GetButtonOrder(), 7);
    EXPECT_FALSE(alert->GetCallback());
    alert->SetCallback([](std::shared_ptr<zkprv::IAlertDialog>, zkprv::AlertButton::Type) {});
    EXPECT_TRUE(alert->GetCallback());
    alert->SetCallback({});
    EXPECT_FALSE(alert->GetCallback());
}

TEST(Alert, EachShowPostsOneBoxWithTheTextsOfThatMoment) {
    ScriptedUser user;
    auto alert = NewAlert();
    alert->SetTitle("First");
    alert->SetMessage("one");
    alert->SetButton(0, "OK");
    ASSERT_TRUE(alert->Show());
    alert->SetTitle("Second");
    alert->SetButton(0, "Fine");
    ASSERT_TRUE(alert->Show());
    alert->SetTitle("Changed after both");
    DispatchOnOwnThread();
    const auto shown = user.Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].request.title, "First");
    EXPECT_EQ(shown[0].request.captions, Captions{"OK"});
    EXPECT_EQ(shown[1].request.title, "Second");
    EXPECT_EQ(shown[1].request.captions, Captions{"Fine"});
}

TEST(Alert, CaptionsFitInTheirSpace) {
    const std::string e9 = "\xC3\xA9";  // two bytes
    struct Case {
        const char* name;
        Captions captions;
        Captions shown;
    };
    const Case cases[] = {
        {"all fit",
         {std::string(100, 'a'), std::string(100, 'b'), std::string(57, 'c')},
         {std::string(100, 'a'), std::string(100, 'b'), std::string(57, 'c')}},
        {"second cut, third dropped",
         {std::string(200, 'a'), std::string(200, 'b'), "c"},
         {std::string(200, 'a'), std::string(58, 'b')}},
        {"cut never splits a character", {std::string(258, 'a') + e9, "b"}, {std::string(258, 'a')}},
        {"a character that fits stays", {std::string(257, 'a') + e9, "b"}, {std::string(257, 'a') + e9}},
        {"no room after the separator", {std::string(258, 'a'), "b"}, {std::string(258, 'a')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUser user;
        user.Press(0);
        auto answers = std::make_shared<Answers>();
        auto alert = NewAlert();
        for (size_t i = 0; i < c.captions.size(); ++i)
            alert->SetButton(static_cast<unsigned>(i), c.captions[i].c_str());
        alert->SetCallback(Recorder(answers));
        ASSERT_TRUE(alert->Show());
        DispatchOnOwnThread();
        ASSERT_EQ(user.Shown().size(), 1u);
        EXPECT_EQ(user.Shown()[0].request.captions, c.shown);
        EXPECT_EQ(user.Shown()[0].request.defaultPosition, static_cast<int>(c.shown.size()) - 1);
        ASSERT_EQ(answers->Get().size(), 1u);
        EXPECT_EQ(answers->Get()[0].slot, 0);
    }
}

TEST(Alert, PresenterChoiceAndTheSdlFallback) {
    struct Case {
        const char* name;
        const char* headless;  // ZARNEL_HEADLESS
        const char* display;   // DISPLAY
        bool sdlTried;
    };
    const Case cases[] = {
        {"headless switch", "1", ":4242", false},
        {"no display", nullptr, nullptr, false},
        {"display that SDL cannot open", nullptr, ":4242", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZarnelTest::ScopedEnvironment headless("ZARNEL_HEADLESS", c.headless);
        ZarnelTest::ScopedEnvironment display("DISPLAY", c.display);
        ZarnelTest::ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
        ZarnelTest::LogCapture log;
        ScriptedUser user;
        user.Press(1);
        auto answers = std::make_shared<Answers>();
        auto alert = NewAlert();
        alert->SetTitle("Title");
        alert->SetMessage("Message");
        alert->SetButton(0, "No");
        alert->SetButton(1, "Yes");
        alert->SetCallback(Recorder(answers));
        ASSERT_TRUE(alert->Show());
        // On this thread: SDL keeps its error text per thread and lets it go
        // only with threads it made itself.
        zkprv::DispatchPendingEvents();
        EXPECT_EQ(Logged(log, 'w', "MessageBox: SDL cannot show the box"), c.sdlTried);
        // The headless presenter logs the box and lets the scripted user answer.
        EXPECT_TRUE(Logged(log, 'm', "MessageBox: [Title] Message (buttons: No | Yes)"));
        ASSERT_EQ(user.Shown().size(), 1u);
        ASSERT_EQ(answers->Get().size(), 1u);
        EXPECT_EQ(answers->Get()[0].slot, 1);
    }
}

namespace {

class AlertHost : public ZarnelTest::TestHost {
public:
    bool handleAlerts = false;
    std::shared_ptr<zkprv::IAlertDialog> providedDialog;
    std::vector<std::string> offeredButtons;
    std::string offeredTitle;
    int offers = 0;

    bool ShowAlert(zkprv::AlertCallback, const std::string& title, const std::string&,
                   const std::vector<std::string>& buttons) override {
        ++offers;
        offeredTitle = title;
        offeredButtons = buttons;
        return handleAlerts;
    }
    std::shared_ptr<zkprv::IAlertDialog> GetAlertDialog() override { return providedDialog; }
};

}  // namespace

TEST(ShowMessageBox, BuildsTheAlertFromItsArguments) {
    ScriptedUser user;
    user.Press(2);
    std::vector<int> answers;
    const char* captions[] = {"A", "B", "C", "D"};
    EXPECT_TRUE(
        zkprv::ShowMessageBox([&answers](int slot) { answers.push_back(slot); }, nullptr, "Message", 4, captions));
    EXPECT_TRUE(zkprv::ShowMessageBox("Note", "Just so you know", "OK"));
    EXPECT_TRUE(zkprv::ShowMessageBox([&answers](int slot) { answers.push_back(slot + 10); }, "Two", "m", "X", "Y"));
    EXPECT_FALSE(zkprv::ShowMessageBox({}, "None", "m", 0, captions));
    DispatchOnOwnThread();

    const auto shown = user.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].request.title, "") << "a null title shows an empty caption";
    EXPECT_EQ(shown[0].request.message, "Message");
    EXPECT_EQ(shown[0].request.captions, (Captions{"A", "B", "C"})) << "the fourth caption is dropped";
    EXPECT_EQ(shown[1].request.captions, Captions{"OK"});
    EXPECT_EQ(shown[2].request.captions, (Captions{"X", "Y"}));
    // Position 2 names no button of the two-button alert: it counts as
    // closed, and without a cancel button nobody is called back for it.
    EXPECT_EQ(answers, std::vector<int>{2});
}

TEST(ShowMessageBox, TheHostIsAskedFirst) {
    ScriptedUser user;
    AlertHost host;
    ZarnelTest::ScopedHost registered(&host);
    const char* captions[] = {"A", "B", "C", "D"};

    host.handleAlerts = true;
    EXPECT_TRUE(zkprv::ShowMessageBox({}, "Hosted", "m", 4, captions));
    EXPECT_EQ(host.offers, 1);
    EXPECT_EQ(host.offeredTitle, "Hosted");
    EXPECT_EQ(host.offeredButtons, (Captions{"A", "B", "C", "D"}));

    host.handleAlerts = false;
    EXPECT_TRUE(zkprv::ShowMessageBox({}, "Ours", "m", 2, captions));
    EXPECT_EQ(host.offers, 2);
    DispatchOnOwnThread();
    ASSERT_EQ(user.Shown().size(), 1u) << "only the alert the host declined is shown by the kernel";
    EXPECT_EQ(user.Shown()[0].request.title, "Ours");
}

TEST(CreateAlertDialog, TheHostsDialogOrANewOneEachTime) {
    AlertHost host;
    ZarnelTest::ScopedHost registered(&host);
    auto first = zkprv::CreateAlertDialog();
    auto second = zkprv::CreateAlertDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);

    host.providedDialog = first;
    EXPECT_EQ(zkprv::CreateAlertDialog(), first);
}
