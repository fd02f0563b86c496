#pragma once
// Trigger instances: one event of one object with its connections, each a
// stored callable naming a target by identity and a method by definition.
// Firing calls the connections in connection order, over the list as it was
// when the firing began, so handlers may connect, disconnect or fire while it
// runs. The typed half (the connection list of one signature) is in
// TriggerImpl.h.

#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/RTTI/TriggerDef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGameLoader;
class CGameSaver;
class CRttiClass;
struct SLoadContext;
class IStreamReader;
class IStreamWriter;
class IXMLNode;

// Results of firing.
enum ETriggerResult : int32_t {
    kTriggerCalled = 1,  // at least one connection was called
    kTriggerNothingCalled = 2,
    kTriggerNotFound = 3,    // the object has no such trigger
    kTriggerShortTable = 4,  // the argument table is too short; nothing called
};

class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual uint32_t GetConnectionCount() const = 0;
    virtual FunctionBase* GetConnection(uint32_t index) = 0;
    virtual bool ConnectFunction(const FunctionBase& callable) = 0;
    virtual bool Connect(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) = 0;
    virtual bool CopyConnectionsFrom(const std::shared_ptr<ITrigger>& other, bool replace) = 0;
    virtual bool IsConnected(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) = 0;
    virtual int32_t FindConnection(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) = 0;
    virtual bool GetConnectableFunctions(const std::shared_ptr<CRttiClass>& target,
                                         std::vector<std::string>& names) = 0;
    virtual const std::string& GetName() const = 0;
    virtual std::shared_ptr<CFunctionType> GetFunctionType() const = 0;
    virtual void Save(IStreamWriter& writer, uint32_t& byteCount) = 0;
    virtual void SaveToXml(IXMLNode& element) = 0;
    virtual bool Load(IStreamReader& reader, const SLoadContext* context, uint32_t& byteCount) = 0;
    virtual bool LoadFromXml(const IXMLNode& element, const SLoadContext* context) = 0;
    virtual bool ReadNameFromXml(const IXMLNode& element, std::string& name) = 0;
    virtual void Clear() = 0;
    virtual bool RemoveConnection(uint32_t index) = 0;
    virtual void DisconnectAll() = 0;
    virtual ITrigger* GetTrigger() = 0;
    virtual int32_t Fire(uint32_t count, void* const* table) = 0;
};

class CTrigger : public ITrigger {
public:
    static constexpr uint8_t kRecordType = 6;
    static constexpr uint8_t kRecordVersion = 2;
    static constexpr uint32_t kHeaderSize = 6;

    explicit CTrigger(const std::shared_ptr<ITriggerDef>& definition) : m_Definition(definition) {}
    ~CTrigger() override;

    FunctionBase* GetConnection(uint32_t index) override { return GetConnectionAt(index); }
    bool ConnectFunction(const FunctionBase& callable) override;
    bool Connect(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) override;
    bool CopyConnectionsFrom(const std::shared_ptr<ITrigger>& other, bool replace) override;
    bool IsConnected(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) override;
    int32_t FindConnection(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) override;
    bool GetConnectableFunctions(const std::shared_ptr<CRttiClass>& target, std::vector<std::string>& names) override;
    const std::string& GetName() const override;
    std::shared_ptr<CFunctionType> GetFunctionType() const override;
    void Save(IStreamWriter& writer, uint32_t& byteCount) override;
    void SaveToXml(IXMLNode& element) override;
    bool Load(IStreamReader& reader, const SLoadContext* context, uint32_t& byteCount) override;
    bool LoadFromXml(const IXMLNode& element, const SLoadContext* context) override;
    bool ReadNameFromXml(const IXMLNode& element, std::string& name) override;
    void Clear() override { ClearConnections(); }
    void DisconnectAll() override { ClearConnections(); }
    ITrigger* GetTrigger() override { return this; }

    virtual FunctionBase* GetConnectionAt(uint32_t index) = 0;
    std::shared_ptr<ITriggerDef> GetDefinition() const { return m_Definition; }
    virtual void ClearConnections() = 0;
    // The connections in a chunk stream: a count, then per connection an
    // unbound marker or the target's identity and a method reference.
    bool Save(CGameSaver& saver);
    // Connections whose method no longer exists stay, unbound. False when
    // the data ends before the stored connections do (the loader is then
    // damaged and the caller stops).
    bool Load(CGameLoader& loader);
    // A new, unbound connection at the end of the list.
    virtual FunctionBase* CreateConnection() = 0;

    // Reads past one whole trigger record; true when it was a trigger record.
    static bool SkipRecord(IStreamReader& reader, uint32_t& byteCount);

    // The trigger list's link.
    std::shared_ptr<CTrigger> m_Next;

protected:
    // Appends a copy sharing the callable's caller; the signatures are
    // checked by the caller.
    virtual void AppendConnection(const FunctionBase& callable) = 0;
    // Calls the connections of one list, in order: the current list, or one
    // a change during the firing replaced (then each only while the current
    // list still holds its caller). The firing's result.
    template <class List>
    int32_t FireConnections(const List& list, uint32_t count, void* const* table) {
        bool called = false;
        if (IsCallHoldThread()) {
            // One scope for the whole firing: no target called by raw
            // pointer is deleted before it ends (see CallHold.h).
            CCallHoldScope scope;
            for (const auto& connection : list) called |= FireOne(&list, connection.GetCallerRaw(), count, table, true);
        } else {
            for (const auto& connection : list)
                called |= FireOne(&list, connection.GetCallerRaw(), count, table, false);
        }
        return called ? kTriggerCalled : kTriggerNothingCalled;
    }
    bool FireOne(const void* list, CallerBase* caller, uint32_t count, void* const* table, bool held) {
        if (!caller || (list != m_CurrentList && !HoldsCaller(caller))) return false;
        bool called = false;
        if (held && caller->CallHeld(count, table, called)) return called;
        return caller->CallIfValid(count, table);
    }
    // Whether the current list holds the caller.
    virtual bool HoldsCaller(const CallerBase* caller) const = 0;

    // The current connection list (a firing compares the list it walks with
    // it). Lists are copied on write while a firing walks them and freed when
    // the trigger's outermost firing ends, so a firing needs no copy of its
    // own and a replaced list's callers stay alive until it is done.
    const void* m_CurrentList = nullptr;
    // Firings of this trigger running, and whether one walks the current list.
    uint32_t m_Firing = 0;
    bool m_CurrentInUse = false;

private:
    std::shared_ptr<ITriggerDef> m_Definition;
};

using TriggerInstancePtr = std::shared_ptr<CTrigger>;

}  // namespace zk
