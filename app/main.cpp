#include "engine/core/Debug.h"
#include "engine/core/Version.h"

#include <string>

int main() {
    Eng::Debug::Log(std::string("Precinct ") + Eng::kBuildVersion);
    return 0;
}
