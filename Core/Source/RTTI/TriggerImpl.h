#pragma once
// The typed half of triggers: the definition of one event signature and the
// trigger instance holding connections of that signature.

#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionObject.h"

#include <memory>
#include <vector>

namespace zk {

template <class Sig>
class CTriggerImpl final : public CTrigger {
public:
    using CTrigger::CTrigger;

    uint32_t GetConnectionCount() const override { return static_cast<uint32_t>(m_connections.size()); }
    FunctionBase* GetConnectionAt(uint32_t index) override {
        return index < m_connections.size() ? &m_connections[index] : nullptr;
    }
    bool RemoveConnection(uint32_t index) override {
        if (index >= m_connections.size()) return false;
        m_connections.erase(m_connections.begin() + index);
        return true;
    }
    void ClearConnections() override { m_connections.clear(); }
    FunctionBase* CreateConnection() override { return &m_connections.emplace_back(); }

    int32_t Fire(uint32_t count, void* const* table) override {
        if (count < 1 + ArgumentCountOf<Sig>) return kTriggerShortTable;
        // Handlers may change the list while it is walked: walk the callers
        // as they were (each kept alive for the walk), and call only what is
        // still connected.
        const uint32_t size = static_cast<uint32_t>(m_connections.size());
        CallerBase* small[kSmallSnapshot];
        std::vector<CallerBase*> large;
        CallerBase** snapshot = small;
        if (size > kSmallSnapshot) {
            large.resize(size);
            snapshot = large.data();
        }
        for (uint32_t i = 0; i < size; ++i) snapshot[i] = m_connections[i].GetCaller(true);
        return FireSnapshot(snapshot, size, count, table);
    }

protected:
    void AppendConnection(const FunctionBase& callable) override {
        static_cast<FunctionBase&>(m_connections.emplace_back()) = callable;
    }

private:
    std::vector<Function<Sig>> m_connections;
};

template <class Sig>
class cTriggerDefImpl final : public CTriggerDef {
public:
    static std::shared_ptr<CTriggerDef> Create(const char* name) {
        std::shared_ptr<cTriggerDefImpl> definition(new cTriggerDefImpl(name));
        definition->SetSelf(definition);
        return definition;
    }

    std::shared_ptr<CTrigger> CreateTrigger() const override {
        return std::make_shared<CTriggerImpl<Sig>>(std::static_pointer_cast<ITriggerDef>(GetSelf()));
    }
    bool InitType() override {
        m_signature = GetSignatureOf<Sig>();
        return CheckSignature(__PRETTY_FUNCTION__);
    }

private:
    explicit cTriggerDefImpl(const char* name) : CTriggerDef(name) {}
};

// Declares an event of a class (field tables call it); empty when refused.
template <class Sig>
std::shared_ptr<CTriggerDef> DeclareTrigger(const ClassTypeInfoPtr& type, const char* name) {
    return type ? type->AddTrigger(cTriggerDefImpl<Sig>::Create(name)) : std::shared_ptr<CTriggerDef>();
}

}  // namespace zk
