/*
 * Builds shader programs and sets the draw state a pass begins with. Program compiles both stages
 * through Compile and links them; on failure it logs, deletes what it made and returns 0.
 */
#include "desktop/render/Gl.h"

#include <string>

#include "engine/core/Debug.h"

namespace Desktop::Gl {
namespace {

GLuint Compile(GLenum kind, const char* source, const char* name) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Eng::Debug::LogError(std::string("Shader \"") + name + "\" does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint Program(const char* vertexSource, const char* fragmentSource, const char* name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    // Compiled even when the vertex stage failed, so that one run logs the errors of both.
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Eng::Debug::LogError(std::string("Shader \"") + name + "\" does not link: " + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void Apply(const DrawState& state) {
    if (state.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
    } else {
        // Without the test GL writes no depth either, whatever the depth mask says.
        glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_BLEND);
    // Alpha takes the source factor one: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where
    // GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (state.cullBackFaces) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

}  // namespace Desktop::Gl
