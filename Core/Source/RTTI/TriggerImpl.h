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
    explicit CTriggerImpl(const std::shared_ptr<ITriggerDef>& definition)
        : CTrigger(definition), m_Connections(std::make_unique<List>()) {
        m_CurrentList = m_Connections.get();
    }

    uint32_t GetConnectionCount() const override { return static_cast<uint32_t>(m_Connections->size()); }
    // The connection may be changed through the pointer: a list a firing
    // walks is copied first.
    FunctionBase* GetConnectionAt(uint32_t index) override {
        if (index >= m_Connections->size()) return nullptr;
        return &Writable()[index];
    }
    bool RemoveConnection(uint32_t index) override {
        if (index >= m_Connections->size()) return false;
        List& list = Writable();
        list.erase(list.begin() + index);
        return true;
    }
    void ClearConnections() override { Writable().clear(); }
    FunctionBase* CreateConnection() override { return &Writable().emplace_back(); }

    int32_t Fire(uint32_t count, void* const* table) override {
        if (count < 1 + ArgumentCountOf<Sig>) return kTriggerShortTable;
        // Handlers may change the list while it is walked: the walk goes on
        // over the list it began with (a change copies it first) and calls
        // only what the current list still holds.
        const List* list = m_Connections.get();
        m_CurrentInUse = true;
        ++m_Firing;
        const int32_t result = FireConnections(*list, count, table);
        if (--m_Firing == 0) {
            m_CurrentInUse = false;
            if (!m_Replaced.empty()) m_Replaced.clear();
        }
        return result;
    }

protected:
    void AppendConnection(const FunctionBase& callable) override {
        // The callable may be one of this list's own connections, which the
        // append can move.
        Function<Sig> copy;
        static_cast<FunctionBase&>(copy) = callable;
        Writable().push_back(copy);
    }
    bool HoldsCaller(const CallerBase* caller) const override {
        for (const Function<Sig>& connection : *m_Connections)
            if (connection.GetCallerRaw() == caller) return true;
        return false;
    }

private:
    using List = std::vector<Function<Sig>>;

    // The current list, copied first when a running firing walks it.
    List& Writable() {
        if (m_CurrentInUse) {
            auto copy = std::make_unique<List>(*m_Connections);
            m_Replaced.push_back(std::move(m_Connections));
            m_Connections = std::move(copy);
            m_CurrentList = m_Connections.get();
            m_CurrentInUse = false;
        }
        return *m_Connections;
    }

    std::unique_ptr<List> m_Connections;
    // Lists replaced while firings walk them; freed when the outermost
    // firing of this trigger ends.
    std::vector<std::unique_ptr<List>> m_Replaced;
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
        m_Signature = GetSignatureOf<Sig>();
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
