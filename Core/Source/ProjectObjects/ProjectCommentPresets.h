#pragma once
// CProject_CommentPresets: the project's comment presets, the objects of its
// "Presets" entry. The one initialised last is the registered one that
// comments look their presets up in.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CCommentPreset;

class CProject_CommentPresets : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_CommentPresets)

public:
    CProject_CommentPresets() noexcept = default;

    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;

    // The first preset of that name in the "Presets" entry, or empty.
    std::shared_ptr<CCommentPreset> FindPreset(const std::string& name);

    static std::shared_ptr<CProject_CommentPresets> GetRegistered();
};

}  // namespace zk
