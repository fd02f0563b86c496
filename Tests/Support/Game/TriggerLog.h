#pragma once
// The triggers of objects under test, heard in the order they fire: one ear
// (CTriggerEar) per trigger, made in a hierarchy of the log's own and
// connected while the log lives.

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchy;
class CHierarchyObject;
}  // namespace zk

namespace projecttest {

class CTriggerEar;

class TriggerLog {
public:
    TriggerLog();
    // Writes into the journal given, which other ears may share.
    explicit TriggerLog(std::shared_ptr<std::vector<std::string>> journal);
    ~TriggerLog();
    TriggerLog(const TriggerLog&) = delete;
    TriggerLog& operator=(const TriggerLog&) = delete;

    // Hears these triggers of the object as "<object>.<trigger>"; false
    // when one of them cannot be connected.
    bool Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::vector<std::string>& triggers);
    const std::vector<std::string>& Heard() const { return *m_Journal; }
    void Clear() { m_Journal->clear(); }

private:
    struct SConnection {
        std::weak_ptr<zk::CHierarchyObject> source;
        std::string trigger;
        std::shared_ptr<CTriggerEar> ear;
    };
    std::shared_ptr<zk::CHierarchy> m_Ears;
    std::vector<SConnection> m_Connections;
    std::shared_ptr<std::vector<std::string>> m_Journal;
};

}  // namespace projecttest
