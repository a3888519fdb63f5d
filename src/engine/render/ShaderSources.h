#pragma once
#include <array>
#include <string_view>

namespace gb::engine::render {

// The renderer's shaders, in the GLSL common to desktop GL 3.3 and GLES 3.0: explicit
// attribute and output locations, no sampler bindings in the source, no desktop-only
// built-ins. GlProgram prepends the version line and the default precision.
struct ShaderSource {
    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
};

// Lit (or unlit) flat-shaded meshes: vertex colours times the tint, a directional light
// over ambient, linear fog, the "Dissolve" cut-off and scrolling stripes.
inline constexpr ShaderSource kMeshShader{"mesh", R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_local;
out float v_depth;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_normal = u_normalMatrix * a_normal;
    v_color = a_color;
    v_uv = a_uv;
    v_local = a_position;
    v_depth = -(u_view * world).z;
    gl_Position = u_viewProjection * world;
}
)",
                                          R"(
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_local;
in float v_depth;
uniform vec4 u_tint;
uniform float u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_dissolve;
uniform float u_stripes;
uniform vec2 u_scroll;
uniform float u_fog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
layout(location = 0) out vec4 o_color;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

void main() {
    float cut = 0.0;
    if (u_dissolve > 0.0) {
        cut = Noise(v_local * 6.0) * 0.7 + Noise(v_local * 17.0) * 0.3;
        if (cut < u_dissolve) discard;
    }
    vec4 base = v_color * u_tint;
    if (u_stripes > 0.0) {
        float phase = fract((v_uv.y + u_scroll.y) * u_stripes + u_scroll.x);
        base.rgb *= phase < 0.5 ? 1.0 : 0.72;
    }
    vec3 color = base.rgb;
    if (u_lit > 0.5) {
        vec3 n = normalize(v_normal);
        float diffuse = max(dot(n, -u_lightDirection), 0.0);
        color = base.rgb * (u_ambient + u_lightColor * diffuse);
    }
    if (u_dissolve > 0.0 && cut < u_dissolve + 0.05) color = mix(color, vec3(1.0, 0.62, 0.2), 0.85);
    if (u_fog > 0.5) {
        float f = clamp((v_depth - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, u_fogColor, f);
    }
    o_color = vec4(color, base.a);
}
)"};

// Camera-facing round particles, one instance per particle.
inline constexpr ShaderSource kParticleShader{"particle", R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_positionSize;
layout(location = 2) in vec4 i_color;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_offset;
out vec4 v_color;
void main() {
    vec3 p = i_positionSize.xyz + (u_cameraRight * a_corner.x + u_cameraUp * a_corner.y) * i_positionSize.w;
    gl_Position = u_viewProjection * vec4(p, 1.0);
    v_offset = a_corner * 2.0;
    v_color = i_color;
}
)",
                                              R"(
in vec2 v_offset;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
void main() {
    float a = 1.0 - smoothstep(0.55, 1.0, length(v_offset));
    if (a <= 0.0) discard;
    o_color = vec4(v_color.rgb, v_color.a * a);
}
)"};

// Unlit geometry with per-vertex colours: trail ribbons.
inline constexpr ShaderSource kColorShader{"color", R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec4 v_color;
void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_color = a_color;
}
)",
                                           R"(
in vec4 v_color;
layout(location = 0) out vec4 o_color;
void main() { o_color = v_color; }
)"};

// The UI: screen-space quads in pixels. a_shape.x picks what a quad is: 0 a plain
// rectangle, 1 a rounded rectangle (a_shape.y the corner radius), 2 an ellipse, 3 a glyph
// from the distance-field atlas (a_shape.y the extra weight of bold), 4 a sprite from the
// second texture. a_shape.zw is the quad's size in pixels, a_uv its 0..1 position in the
// quad (or the atlas position of a glyph). a_fill clips radial fills: (on, share of
// the turn shown, start angle in radians counter-clockwise from +X, clockwise).
inline constexpr ShaderSource kUiShader{"ui", R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec4 a_fill;
layout(location = 5) in vec2 a_local;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
out vec4 v_fill;
out vec2 v_local;
void main() {
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_shape = a_shape;
    v_fill = a_fill;
    v_local = a_local;
}
)",
                                        R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
in vec4 v_fill;
in vec2 v_local;
uniform sampler2D u_atlas;
uniform sampler2D u_sprite;
layout(location = 0) out vec4 o_color;
void main() {
    int mode = int(v_shape.x + 0.5);
    vec4 color = v_color;
    vec2 size = v_shape.zw;
    vec2 p = (v_local - 0.5) * size;
    if (mode == 3) {
        float d = texture(u_atlas, v_uv).r;
        float w = max(fwidth(d) * 0.7, 0.004);
        float edge = 0.5 - v_shape.y;
        color.a *= smoothstep(edge - w, edge + w, d);
    } else if (mode == 1) {
        float r = min(v_shape.y, min(size.x, size.y) * 0.5);
        vec2 q = abs(p) - (size * 0.5 - vec2(r));
        float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
        color.a *= clamp(0.5 - d, 0.0, 1.0);
    } else if (mode == 2) {
        float radius = min(size.x, size.y) * 0.5;
        float d = (length(p / (size * 0.5)) - 1.0) * radius;
        color.a *= clamp(0.5 - d, 0.0, 1.0);
    } else if (mode == 4) {
        color *= texture(u_sprite, v_uv);
    }
    if (v_fill.x > 0.5) {
        float turn = 6.2831853;
        float a = atan(v_local.y - 0.5, v_local.x - 0.5) - v_fill.z;
        if (v_fill.w > 0.5) a = -a;
        a = mod(a, turn);
        if (a > v_fill.y * turn) discard;
    }
    if (color.a <= 0.0) discard;
    o_color = color;
}
)"};

inline constexpr std::array<ShaderSource, 4> kAllShaders{kMeshShader, kParticleShader, kColorShader, kUiShader};

}  // namespace gb::engine::render
