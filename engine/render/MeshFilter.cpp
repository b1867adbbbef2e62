/*
 * Registers MeshFilter with the type registry, its only out-of-line code.
 */
#include "engine/render/MeshFilter.h"

#include "engine/data/TypeRegistry.h"

namespace Eng {

ENG_REGISTER_TYPE(MeshFilter);

}  // namespace Eng
