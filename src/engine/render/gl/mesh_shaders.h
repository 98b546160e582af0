/*
 * Holds the GLSL for two programs: one that writes the depths seen from the sun, and one that
 * lights the meshes and looks those depths up. The lit vertex shader computes a sunlit and a
 * shaded colour per corner, and the fragment shader mixes them by how much sun reaches the pixel.
 * The version line, the float precision and the definitions are put in front when a Program is
 * built; Water, Rainbow and Transparent switch parts of the code on.
 */
#pragma once

#include <string_view>

// The look of the world. Faces are flat, so light is worked out at the corners, twice: with the sun and without it.
// A pixel only chooses between the two, which keeps it cheap enough for a software rasteriser.

namespace quayvale::inline engine::gl {

// Uses the same locations as the lit shader, 0 for the position and 5 to 8 for the matrix, so one
// vertex array serves both.
inline constexpr std::string_view ShadowVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 5) in mat4x3 toWorld;
uniform mat4 worldToShadow;

void main() {
    gl_Position = worldToShadow * vec4(toWorld * vec4(position, 1.0), 1.0);
})";

// Writes no colour, since depth is stored without its help. OpenGL ES still needs a fragment
// shader to link a program.
inline constexpr std::string_view ShadowFragmentShader = "void main() {}";

// Dividing the normal by the squared scales before applying the axes keeps it upright under uneven
// scaling: a scale of 2 leaves a factor of 2 / 4 = 0.5. This holds for axes at right angles. A
// glow of 1 shows the bare paint, and receivesShadows of 0 makes both colours equal, so the shadow
// map has no effect. The look-up point is lifted along the normal by 2 texels at grazing light and
// 0.9 when the sun is straight above the face. It is not divided by w, so worldToShadow must be a
// parallel projection.
inline constexpr std::string_view LitVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 tint;
layout(location = 4) in float receivesShadows;
layout(location = 5) in mat4x3 toWorld;

uniform mat4 viewProjection;
uniform mat4 worldToShadow;
uniform float shadowTexelInWorld;
uniform vec3 towardsSun;
uniform vec3 towardsViewer;
uniform vec3 sunColor;
uniform vec3 ambientColor;
uniform vec3 shadowColor;
uniform float seconds;

out vec4 sunlit;
out vec3 shaded;
out vec3 shadowPoint;
#ifdef Water
out vec2 waterPoint;
#endif

const float SunStrength = 0.37;
const float ShadeHueStrength = 0.17;
const vec3 GroundBounce = vec3(0.27, 0.22, 0.13);
const float ShadeSaturation = 0.6;
const float SheenStrength = 0.09;

float Luma(vec3 rgb) {
    return max(dot(rgb, vec3(0.3, 0.59, 0.11)), 0.001);
}

// Like plastic, paint grows richer where it is darker, instead of greyer.
vec3 Lit(vec3 paint, vec3 light) {
    vec3 hue = paint / max(max(paint.r, paint.g), max(paint.b, 0.001));
    return paint * light * mix(vec3(1.0), hue, ShadeSaturation * max(1.0 - Luma(light), 0.0));
}

void main() {
    vec3 world = toWorld * vec4(position, 1.0);
    gl_Position = viewProjection * vec4(world, 1.0);

    mat3 axes = mat3(toWorld);
    vec3 scalesSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (normalAndGlow.xyz / max(scalesSquared, 1e-8)));

    vec3 paint = color.rgb * tint.rgb;
#ifdef Rainbow
    float hue = (world.x + world.y + world.z) * 0.16 - seconds * 0.45;
    paint *= 0.68 + 0.36 * cos(6.2832 * (hue + vec3(0.0, 0.67, 0.33)));
#endif
#ifdef Water
    waterPoint = world.xz;
#endif

    // Walls see less of the sky than roofs do, and those that the player looks at are lifted by light from the ground.
    float towardsFront = max(dot(normal.xz, towardsViewer.xz), 0.0);
    vec3 sky = ambientColor * (0.95 + 0.13 * normal.y + GroundBounce * towardsFront);
    vec3 shade = sky * mix(vec3(1.0), shadowColor / Luma(shadowColor), ShadeHueStrength);

    // The sun drowns the blue of the shade, which sets warm against cool.
    float facing = max(dot(normal, towardsSun), 0.0);
    float reach = smoothstep(0.0, 0.3, facing);
    vec3 light = mix(shade, mix(sky, vec3(Luma(sky)), 0.75), reach) + sunColor * facing * SunStrength;
    // Only bevels and curves lie at the angle that glints, so they outline every shape.
    float sheen = pow(max(dot(normal, normalize(towardsSun + towardsViewer * 1.5)), 0.0), 24.0) * reach;

    float glow = normalAndGlow.w;
    sunlit = vec4(mix(Lit(paint, light) + sunColor * sheen * SheenStrength, paint, glow), tint.a);
#ifdef Transparent
    sunlit.a *= color.a;
#endif
    shaded = mix(sunlit.rgb, mix(Lit(paint, shade), paint, glow), receivesShadows);

    // Looked up a little off the surface, the more the lower the sun stands over it, so that it never shades itself.
    vec3 lifted = world + (normal * (2.0 - 1.1 * facing) + towardsSun * 0.6) * shadowTexelInWorld;
    shadowPoint = (worldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
})";

// Each look-up compares depths and gives 0 for shadow up to 1 for sun; results of 1 and 0.5 make
// the pixel 0.75 sunlit. The colour is capped at 1 and then multiplied by alpha, so blending must
// expect premultiplied colour. Ripples follow the world position and therefore run on across
// neighbouring meshes. The three waves that make a glint add up to at most 1 + 0.55 + 0.3 = 1.85,
// so it appears above 1.62, where they nearly peak together. The sampler states its precision
// because GLSL ES has no default for this type.
inline constexpr std::string_view LitFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform float seconds;

in vec4 sunlit;
in vec3 shaded;
in vec3 shadowPoint;
out vec4 pixel;

float Sunshine(float x, float y) {
    return texture(shadowMap, shadowPoint + vec3(x, y, 0.0) * shadowTexel);
}

#ifdef Water
in vec2 waterPoint;

vec3 Ripple(vec3 water) {
    vec2 p = waterPoint;
    float swell = sin(p.y * 0.9 + sin(p.x * 0.55 + seconds * 0.5) * 1.3 + seconds * 0.7);
    float chop = sin(p.x * 1.1 - p.y * 0.45 - seconds * 0.6);
    float crest = sin(p.y * 3.1 + swell * 1.6 + chop * 0.9 + seconds * 0.9);
    float glint = smoothstep(1.62, 1.74, crest + chop * 0.55 + swell * 0.3);
    return mix(water * (1.0 + 0.03 * swell + 0.02 * smoothstep(0.2, 0.4, crest)), vec3(1.0), glint * 0.4);
}
#endif

void main() {
    // Each look-up blends four texels. They are most of what a pixel costs, and two are enough for a soft edge.
    vec3 rgb = mix(shaded, sunlit.rgb, 0.5 * (Sunshine(-0.5, -0.5) + Sunshine(0.5, 0.5)));
#ifdef Water
    rgb = Ripple(rgb);
#endif
    pixel = vec4(min(rgb, 1.0), 1.0) * sunlit.a;
})";

} // namespace quayvale::inline engine::gl
