#pragma once
// The standard headers that nearly every engine header reads, precompiled
// once for the header check (cmake/HeaderCheck.cmake). Only standard headers
// belong here, so the precompiled file comes out the same in every clone and
// the compiler cache reuses the check's units.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
