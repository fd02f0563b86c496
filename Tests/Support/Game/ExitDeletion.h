#pragma once
// Objects deleted at exit after their classes are gone: the scene units'
// exit launcher loads a payload that makes two objects of each named class,
// releases one, and deletes the survivor after the engine's statics went.

#include <string>
#include <vector>

namespace projecttest {

// Runs the launcher with the payload and the class names and checks, per
// class, that the survivor's class pointer reads null when it is deleted
// and that the live count stays at one (nothing is counted any more).
void ExpectExitDeletionsCountNothing(const std::string& launcher, const std::string& payload,
                                     const std::vector<std::string>& classNames);

}  // namespace projecttest
