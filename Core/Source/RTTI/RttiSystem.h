#pragma once
// The type registry: every basic type and every reflected class by name, in
// registration order, linked into the class tree; plus the interned function
// signatures. Registration, initialisation and unregistration run on the main
// thread (static initialisation, start-up, exit); afterwards it is read-only
// except for the instance counts. Static operations answer empty, 0 or false
// while no registry exists.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/FunctionType.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk {

class CRTTISystem {
public:
    static constexpr size_t kScratchSize = 4096;

    virtual ~CRTTISystem();
    CRTTISystem(const CRTTISystem&) = delete;
    CRTTISystem& operator=(const CRTTISystem&) = delete;

    static CRTTISystem* GetInstance();
    // Registers and initialises every queued type (once, at start-up).
    static bool RegisterStaticTypes();

    // Class look-up: exact name, then the legacy names, then (when allowed)
    // short names. Only classes are returned.
    static ClassTypeInfoPtr FindType(std::string_view name, bool allowShortName);
    // Exact look-up of any type, basic or class.
    static std::shared_ptr<CTypeInfo> GetType(std::string_view name);
    static size_t GetTypeCount();
    static std::shared_ptr<CTypeInfo> GetTypeAt(size_t index);
    // The interned signature of a result and count arguments; empty when a
    // type is gone or count exceeds ten.
    static std::shared_ptr<CFunctionType> GetFunctionType(const STypeDescriptor& result,
                                                          const STypeDescriptor* arguments, uint32_t count);

    // Classes with created (live) instances, most first, at warning level.
    static void LogCreatedInfo();
    static void LogInstancesInfo();

    bool _RegisterStaticTypes();
    bool _RegisterType(const std::shared_ptr<CTypeInfo>& type, bool initNow);
    void _UnregisterType(const std::shared_ptr<CTypeInfo>& type);

    const std::string& GetCurrentFieldCategory() const { return m_CurrentCategory; }
    void SetCurrentFieldCategory(const std::string& text) { m_CurrentCategory = text; }

protected:
    CRTTISystem();

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using TypeMap = std::unordered_map<std::string, std::shared_ptr<CTypeInfo>, NameHash, std::equal_to<>>;

    void NumberClassTree();
    static void NumberSubtree(CTypeInfo* type, int32_t& counter);
    ClassTypeInfoPtr FindClass(std::string_view name) const;
    std::shared_ptr<CFunctionType> InternFunctionType(const CFunctionType& candidate);

    TypeMap m_TypeMap;
    std::vector<std::shared_ptr<CTypeInfo>> m_Types;
    std::unordered_multimap<uint32_t, std::shared_ptr<CFunctionType>> m_FunctionTypes;
    std::string m_CurrentCategory;
};

}  // namespace zk
