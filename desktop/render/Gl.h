#pragma once

#include <epoxy/gl.h>

namespace Desktop::Gl {

// A linked program from GLSL 3.30 sources, or 0 when it does not compile (the log says why).
GLuint Program(const char* vertexSource, const char* fragmentSource, const char* name);

// The draw state a renderer starts its pass with: colours blended over what is drawn (straight
// alpha; the target's alpha gathers coverage, for the read-back), with or without the depth test
// and the culling of back faces (clockwise faces are the front ones).
struct DrawState {
    bool depthTest = false;
    bool cullBackFaces = false;
};
void Apply(const DrawState& state);

}  // namespace Desktop::Gl
