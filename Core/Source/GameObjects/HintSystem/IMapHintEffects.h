#pragma once
// What the travel map asks of the hint effects that show a hint on it: the
// use-object cue played over the map's own widgets.

#include <memory>
#include <vector>

namespace zk {

class CWidget;

class IMapHintEffects {
public:
    virtual ~IMapHintEffects() = default;
    virtual void PlayHintEffect(const std::vector<std::shared_ptr<CWidget>>& targets) = 0;
};

}  // namespace zk
