#pragma once

#include "engine/di/Container.h"

#include <string>
#include <vector>

namespace TestSupport {

// A container's own bindings in binding order, which is also the order in which its eager ones
// are made: one line each, "Concrete as Contract, ... [id] scope eager|lazy".
std::vector<std::string> DumpBindings(const Eng::Di::Container& container);

}  // namespace TestSupport
