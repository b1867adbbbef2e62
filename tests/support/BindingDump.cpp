/*
 * Turns the descriptions a container gives of its bindings into lines of text, with type names
 * shortened and the order kept, so that whole sets of bindings can be compared as strings.
 */
#include "tests/support/BindingDump.h"

#include "engine/data/TypeRegistry.h"

namespace TestSupport {

std::vector<std::string> DumpBindings(const Eng::Di::Container& container) {
    std::vector<std::string> lines;
    for (const auto& b : container.DescribeBindings()) {
        std::string line(Eng::TypeRegistry::SimpleName(b.concrete.Name()));
        line += " as";
        for (std::size_t i = 0; i < b.contracts.size(); ++i)
            line += (i ? ", " : " ") + std::string(Eng::TypeRegistry::SimpleName(b.contracts[i].Name()));
        // The brackets appear just for a binding that has an id.
        if (!b.id.empty()) line += " [" + b.id + "]";
        line += " " + std::string(b.scope) + (b.eager ? " eager" : " lazy");
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace TestSupport
