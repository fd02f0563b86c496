// URL handlers offered external URLs, and editor listeners hearing object
// events and messages through the root's dispatcher.

#include "Tests/Support/Core/WindowlessRoot.h"

#include <gtest/gtest.h>

#include <functional>

namespace roottest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

class RecordingHandler : public IUrlHandler {
public:
    RecordingHandler(std::string name, bool accepts, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Accepts(accepts), m_Journal(journal) {}
    const char* GetName() override { return m_Name.c_str(); }
    void OnUrlReceived(const char* url) override {
        m_Journal.push_back(m_Name + " received " + url);
        if (onReceived) onReceived();
    }
    bool HandleUrl(const char* url) override {
        m_Journal.push_back(m_Name + " handles " + url);
        return m_Accepts;
    }
    std::function<void()> onReceived;

private:
    std::string m_Name;
    bool m_Accepts;
    std::vector<std::string>& m_Journal;
};

TEST_F(WindowlessRoot, UrlWithoutHandlersIsNotHandled) {
    LogCapture log;
    EXPECT_FALSE(Root().HandleUrl("zarnelpromo://open"));
    EXPECT_EQ(log.Messages('t'),
              (std::vector<std::string>{"HandleUrl: Received external URL.", "HandleUrl: URL was not handled."}));
}

TEST_F(WindowlessRoot, FirstAcceptingHandlerConsumesTheUrl) {
    std::vector<std::string> journal;
    auto first = std::make_shared<RecordingHandler>("first", true, journal);
    auto second = std::make_shared<RecordingHandler>("second", true, journal);
    Root().AddUrlHandler(first);
    Root().AddUrlHandler(second);
    LogCapture log;
    EXPECT_TRUE(Root().HandleUrl("u"));
    EXPECT_EQ(journal, (std::vector<std::string>{"first received u", "second received u", "first handles u"}));
    EXPECT_TRUE(log.Has('t', "HandleUrl: URL was consumed by \"first\"."));
}

TEST_F(WindowlessRoot, HandlerRemovingItselfIsStillAsked) {
    std::vector<std::string> journal;
    auto handler = std::make_shared<RecordingHandler>("self", true, journal);
    std::weak_ptr<RecordingHandler> weak = handler;
    handler->onReceived = [this, weak] { Root().RemoveUrlHandler(weak.lock()); };
    Root().AddUrlHandler(handler);
    handler.reset();  // the root's list held the only reference
    EXPECT_TRUE(Root().HandleUrl("u"));
    EXPECT_EQ(journal, (std::vector<std::string>{"self received u", "self handles u"}));
    EXPECT_TRUE(weak.expired());
    journal.clear();
    EXPECT_FALSE(Root().HandleUrl("u"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(WindowlessRoot, HandlerAddedTwiceIsRemovedWhole) {
    std::vector<std::string> journal;
    auto handler = std::make_shared<RecordingHandler>("twice", false, journal);
    Root().AddUrlHandler(handler);
    Root().AddUrlHandler(handler);
    EXPECT_FALSE(Root().HandleUrl("u"));
    EXPECT_EQ(journal.size(), 4u);
    Root().RemoveUrlHandler(handler);
    journal.clear();
    EXPECT_FALSE(Root().HandleUrl("u"));
    EXPECT_TRUE(journal.empty());
}

class RecordingListener : public IEditorModeListner {
public:
    explicit RecordingListener(std::vector<std::string>& journal, std::string name = "L")
        : m_Journal(journal), m_Name(std::move(name)) {}
    void OnObjectRemoved(const std::shared_ptr<IHierarchyObject>&) override { Note("removed"); }
    void OnObjectAdded(const std::shared_ptr<IHierarchyObject>&) override {
        Note("added");
        if (onAdded) onAdded();
    }
    void OnPropertyChanged(const std::shared_ptr<IHierarchyObject>&, const std::shared_ptr<IProperty>&) override {
        Note("property");
    }
    void OnParentChanged(const std::shared_ptr<IHierarchyObject>&, const std::shared_ptr<IHierarchyObject>&,
                         const std::shared_ptr<CHierarchy>&) override {
        Note("parent");
    }
    void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>&) override { Note("up"); }
    void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>&) override { Note("down"); }
    void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>&) override { Note("renamed"); }
    void ShowMessage(int32_t kind, const std::string& title, const std::string&) override {
        Note("message " + std::to_string(kind) + " " + title);
    }
    std::function<void()> onAdded;

private:
    void Note(const std::string& what) { m_Journal.push_back(m_Name + " " + what); }
    std::vector<std::string>& m_Journal;
    std::string m_Name;
};

TEST_F(WindowlessRoot, EditorListenersHearEachEventOnce) {
    std::vector<std::string> journal;
    CEditorModeDispatcher* dispatcher = Root().GetEditorModeDispatcher();
    ASSERT_TRUE(dispatcher);
    // Without listeners nothing happens.
    dispatcher->OnObjectAdded(nullptr);
    EXPECT_FALSE(Root().IsRunningInEditor());

    auto listener = std::make_shared<RecordingListener>(journal);
    Root().AddEditorModeListener(listener);
    Root().AddEditorModeListener(listener);
    EXPECT_TRUE(Root().IsRunningInEditor());
    dispatcher->OnObjectAdded(nullptr);
    dispatcher->OnObjectRemoved(nullptr);
    dispatcher->OnPropertyChanged(nullptr, nullptr);
    dispatcher->OnParentChanged(nullptr, nullptr, nullptr);
    dispatcher->OnObjectMovedUp(nullptr);
    dispatcher->OnObjectMovedDown(nullptr);
    dispatcher->OnObjectRenamed(nullptr);
    dispatcher->ShowMessage(1, "Missing class", "text");
    EXPECT_EQ(journal, (std::vector<std::string>{"L added", "L removed", "L property", "L parent", "L up", "L down",
                                                 "L renamed", "L message 1 Missing class"}));

    // Muted: object events reach nobody, messages still do.
    journal.clear();
    Root().SetEditorModeMuted(true);
    EXPECT_TRUE(Root().IsEditorModeMuted());
    dispatcher->OnObjectAdded(nullptr);
    dispatcher->OnObjectRenamed(nullptr);
    dispatcher->ShowMessage(2, "Duplicated GUID", "text");
    EXPECT_EQ(journal, (std::vector<std::string>{"L message 2 Duplicated GUID"}));
    Root().SetEditorModeMuted(false);

    Root().RemoveEditorModeListener(listener);
    journal.clear();
    dispatcher->OnObjectAdded(nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WindowlessRoot, ListenersAddedDuringDispatchAndReleasedOnesSkipped) {
    std::vector<std::string> journal;
    CEditorModeDispatcher* dispatcher = Root().GetEditorModeDispatcher();
    auto first = std::make_shared<RecordingListener>(journal, "A");
    auto late = std::make_shared<RecordingListener>(journal, "B");
    first->onAdded = [&] { Root().AddEditorModeListener(late); };
    Root().AddEditorModeListener(first);
    dispatcher->OnObjectAdded(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A added", "B added"}));

    journal.clear();
    first->onAdded = nullptr;
    late.reset();  // its owner let go
    dispatcher->OnObjectAdded(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A added"}));
}

}  // namespace
}  // namespace roottest
