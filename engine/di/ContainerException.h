#pragma once

#include <stdexcept>
#include <string>

namespace Eng::Di {

// Misconfiguration of the container (a missing binding, two bindings for one request, a cycle,
// a refused pool return ...): a programming error, never a run-time condition.
class ContainerException : public std::runtime_error {
public:
    explicit ContainerException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Eng::Di
