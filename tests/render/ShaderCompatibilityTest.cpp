#include "engine/core/Error.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ShaderSources.h"
#include "render/GlFixture.h"

namespace gb::engine::render::testing {
namespace {

using ShaderCompatibility = GlTest;

// Phones run GLES 3.0: every shader must also build as "#version 300 es". Desktop GL
// contexts with ES 3 compatibility (Mesa's do) compile that dialect with its rules.
TEST_F(ShaderCompatibility, EveryShaderBuildsAsGles30) {
    try {
        GlProgram probe("#version 300 es", "void main() { gl_Position = vec4(0.0); }",
                        "layout(location = 0) out vec4 o; void main() { o = vec4(1.0); }", "probe");
    } catch (const Error& e) {
        GTEST_SKIP() << "this GL cannot compile GLES 3.0 shaders: " << e.what();
    }
    for (const auto& shader : kAllShaders) {
        EXPECT_NO_THROW(GlProgram("#version 300 es", shader.vertex, shader.fragment, shader.name)) << shader.name;
    }
}

TEST_F(ShaderCompatibility, ShaderErrorsAreReportedWithTheCompilersWords) {
    try {
        GlProgram broken(gl->glslVersion(), "void main() { gl_Position = vec4(0.0) }",
                         "layout(location = 0) out vec4 o; void main() { o = vec4(1.0); }", "broken");
        FAIL() << "a missing semicolon compiled";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("The broken vertex shader does not compile: "), std::string::npos)
            << e.what();
    }
}

// Each stage compiles on its own, but they disagree on the type of the value they pass: the program
// does not link, and the renderer is told why.
TEST_F(ShaderCompatibility, StagesThatDoNotFitTogetherAreALinkError) {
    try {
        GlProgram mismatched(gl->glslVersion(), "out vec3 shade; void main() { shade = vec3(1.0); gl_Position = vec4(0.0); }",
                             "in vec4 shade; layout(location = 0) out vec4 o; void main() { o = shade; }", "mismatched");
        FAIL() << "the mismatched stages linked";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("The mismatched shaders do not link: "), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace gb::engine::render::testing
