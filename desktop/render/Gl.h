#pragma once

#include <epoxy/gl.h>

namespace Desktop::Gl {

// A linked program from GLSL 3.30 sources, or 0 when it does not compile (the log says why).
GLuint Program(const char* vertexSource, const char* fragmentSource, const char* name);

}  // namespace Desktop::Gl
