#pragma once
// How the page-number label and the page actions find their page container:
// the one their reference names, or, when the reference is empty, the
// nearest ancestor that is a page container.

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CHierarchyObject;
class CPageContainer;

// A reference that is set but names nothing (the container was deleted)
// yields nothing: only an empty one starts the search upward.
std::shared_ptr<CPageContainer> FindPageContainer(const CHierarchyObject& from,
                                                  const reference_ptr<CPageContainer>& container);

}  // namespace zk
