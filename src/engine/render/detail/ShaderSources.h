#pragma once
// GLSL sources of the renderer (included by Renderer.cpp only), written to
// compile as GLSL 3.30 core and GLSL ES 3.00 after gl::kShaderVersion.
namespace engine::shaders {

// The mesh shaders are compiled twice, after "#define TEXTURED 0" or "1":
// untextured surfaces (most of the low-poly world) sample nothing. Faces are
// flat, so lighting them per vertex is exact and leaves the fragment shader,
// run for every pixel (in software on machines without a GPU), only the
// texture and mixing in the fog.
inline constexpr const char* kMeshVertexBody = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec3 i_normal0;
layout(location = 8) in vec3 i_normal1;
layout(location = 9) in vec3 i_normal2;
layout(location = 10) in vec4 i_color;
layout(location = 11) in float i_texture_scale;
uniform mat4 u_view_projection;
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform vec3 u_camera_position;
uniform float u_fog_density;
uniform float u_fill;  // light from the eye, as a share of the ambient colour
out float v_fog;
out vec4 v_color;
out vec3 v_light;
#if TEXTURED
out vec3 v_local;
out vec3 v_local_normal;
#endif
void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 world = model * vec4(a_position, 1.0);
  // Fog per vertex: faces are small against the fog's distance scale, and
  // it keeps an exp() off every pixel.
  v_fog = exp(-u_fog_density * length(world.xyz - u_camera_position));
  vec3 n = normalize(mat3(i_normal0, i_normal1, i_normal2) * a_normal);
  float diffuse = max(dot(n, -u_light_direction), 0.0);
  // Faces turned to the sky catch more ambient light than those turned to
  // the ground; it keeps shaded sides apart from each other.
  float sky_light = 0.7 + 0.3 * n.y;
  vec3 to_eye = normalize(u_camera_position - world.xyz);
  float fill = u_fill * max(dot(n, to_eye), 0.0);
  v_light = u_ambient * (sky_light + fill) + u_light_color * diffuse;
  v_color = a_color * i_color;
#if TEXTURED
  v_local = a_position * i_texture_scale;
  v_local_normal = a_normal;
#endif
  gl_Position = u_view_projection * world;
}
)";

inline constexpr const char* kMeshFragmentBody = R"(
in float v_fog;
in vec4 v_color;
in vec3 v_light;
#if TEXTURED
in vec3 v_local;
in vec3 v_local_normal;
uniform sampler2D u_texture;
#endif
uniform vec3 u_fog_color;
out vec4 o_color;
void main() {
  vec4 albedo = v_color;
#if TEXTURED
  // Project the texture along the axis the face looks down.
  vec3 a = abs(v_local_normal);
  vec2 uv = a.x > a.y && a.x > a.z ? v_local.zy : (a.y > a.z ? v_local.xz : v_local.xy);
  albedo *= texture(u_texture, uv + 0.5);
#endif
  o_color = vec4(mix(u_fog_color, albedo.rgb * v_light, v_fog), 1.0);
}
)";

// A triangle covering the viewport at the far plane. The view ray of each
// corner is worked out here: the far-plane point's w is the same across the
// screen, so the rays interpolate exactly and the fragment shader (which
// runs for every sky pixel, in software on machines without a GPU) only
// normalises them.
inline constexpr const char* kSkyVertexBody = R"(
uniform mat4 u_inverse_view_projection;  // of the camera's rotation only
uniform mat3 u_sky_turn;                 // the sky's own turn about +Y
out vec3 v_dir;
out vec3 v_sky_dir;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far_point = u_inverse_view_projection * vec4(p, 1.0, 1.0);
  v_dir = far_point.xyz / far_point.w;
  v_sky_dir = u_sky_turn * v_dir;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Compiled twice, after a line "#define TEXTURED 0" or "1", so the gradient
// sky never pays for the panorama's trigonometry.
inline constexpr const char* kSkyFragmentBody = R"(
in vec3 v_dir;
in vec3 v_sky_dir;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform float u_exponent;
uniform sampler2D u_texture;
uniform vec3 u_sun_direction;  // toward the sun
uniform vec3 u_sun_color;
uniform vec2 u_sun_edge;       // cosines of the sun's outer and inner radius
uniform vec3 u_fog_color;
uniform float u_haze;
out vec4 o_color;
const float PI = 3.14159265;
void main() {
  vec3 dir = normalize(v_dir);
  vec3 d = normalize(v_sky_dir);
#if TEXTURED
  vec2 uv = vec2(atan(d.x, d.z) / (2.0 * PI) + 0.5, asin(clamp(d.y, -1.0, 1.0)) / PI + 0.5);
  vec3 color = textureLod(u_texture, uv, 0.0).rgb;  // no mip step at the seam
#else
  bool up = d.y >= 0.0;
  vec3 color = mix(u_horizon, up ? u_top : u_bottom, pow(abs(d.y), up ? u_exponent : 0.4));
#endif
  float cosine = dot(dir, u_sun_direction);
  float disc = smoothstep(u_sun_edge.x, u_sun_edge.y, cosine);
  float c = max(cosine, 0.0), c2 = c * c, c4 = c2 * c2, c8 = c4 * c4, c16 = c8 * c8;
  float glow = c16 * c16 * c16 * 0.35;  // cosine^48
  color += u_sun_color * (disc + glow);
  // Fog thickens toward the horizon, where the ground meets the sky.
  color = mix(color, u_fog_color, u_haze * (1.0 - smoothstep(0.0, 0.3, dir.y)));
  o_color = vec4(color, 1.0);
}
)";

}  // namespace engine::shaders
