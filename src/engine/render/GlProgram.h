#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "engine/render/GlApi.h"

namespace gb::engine::render {

// A linked shader program. Sources are written once, in the GLSL that both desktop GL 3.3
// and GLES 3.0 accept; the version line is prepended for the running context.
class GlProgram {
public:
    // Throws Error with the compiler's log when a stage does not compile or link.
    GlProgram(std::string_view versionLine, std::string_view vertexSource, std::string_view fragmentSource,
              std::string_view name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }

    // A uniform's location, looked up once by whoever sets it every draw; -1 when the
    // program has none of that name (setting it then does nothing, as GL has it).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    static void Set(GLint location, float value) { glUniform1f(location, value); }
    static void Set(GLint location, int value) { glUniform1i(location, value); }
    static void Set(GLint location, const glm::vec2& value);
    static void Set(GLint location, const glm::vec3& value);
    static void Set(GLint location, const glm::vec4& value);
    static void Set(GLint location, const glm::mat3& value);
    static void Set(GLint location, const glm::mat4& value);

private:
    GLuint program_ = 0;
};

}  // namespace gb::engine::render
