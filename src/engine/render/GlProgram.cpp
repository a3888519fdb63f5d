/*
 * Compiles a vertex and a fragment shader from source and links them into a program, then offers
 * typed setters for its uniforms. A failure at either stage throws with the driver's log after
 * deleting the GL objects made so far. The setters write to whichever program is current, so Use
 * must come before them.
 */
#include "engine/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace gb::engine::render {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the terminating zero and is 0 when there is no log; at least one
    // zero byte keeps the result a valid, empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

// Puts the version line first, where GLSL requires it, then the precision line and the body. The
// caller owns the returned shader.
GLuint Compile(GLenum stage, std::string_view version, std::string_view body, std::string_view name) {
    // Precision qualifiers are required by GLES and accepted (and ignored) by desktop GLSL.
    std::string source = std::string(version) + "\nprecision highp float;\n" + std::string(body);
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw Error("The " + std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                    " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view versionLine, std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view name) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, versionLine, vertexSource, name);
    GLuint fragment = 0;
    // The vertex shader has no owner yet, so it must be deleted by hand if the fragment shader
    // throws.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, versionLine, fragmentSource, name);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion and goes when the program does, so both link
    // outcomes are covered.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(program_, true);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(program_);
        throw Error("The " + std::string(name) + " shaders do not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

void GlProgram::Set(GLint location, const glm::vec2& value) {
    glUniform2fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::vec3& value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::vec4& value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::mat3& value) {
    // glm stores matrices by column, as GL expects, so no transpose is asked for.
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace gb::engine::render
