#pragma once
// GLSL sources of the effects pass (included by EffectsPass.cpp only). They
// keep to what GLSL ES 3.00 also has, so a browser build needs only another
// first line.
namespace engine::shaders {

// A quad per instance: corner (±1, ±1) from the vertex number of a
// four-vertex strip, placed along the instance's two half axes. Fog is
// worked out per vertex, as for meshes: added light fades to nothing,
// blended colour to the fog's.
inline constexpr const char* kEffectVertexBody = R"(
layout(location = 0) in vec4 i_center;  // xyz, w: 1 soft rectangle, 0 disc
layout(location = 1) in vec4 i_half_u;
layout(location = 2) in vec4 i_half_v;
layout(location = 3) in vec4 i_color;
uniform mat4 u_view_projection;
uniform vec3 u_camera_position;
uniform float u_fog_density;
uniform vec3 u_fog_color;
uniform float u_added;  // 1 for added light, 0 for blended colour
out vec2 v_corner;
out vec4 v_color;
out float v_box;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 || gl_VertexID == 3 ? 1.0 : -1.0, gl_VertexID >= 2 ? 1.0 : -1.0);
  vec3 world = i_center.xyz + corner.x * i_half_u.xyz + corner.y * i_half_v.xyz;
  float fog = exp(-u_fog_density * length(world - u_camera_position));
  vec3 rgb = u_added > 0.5 ? i_color.rgb * fog : mix(u_fog_color, i_color.rgb, fog);
  v_color = vec4(rgb, i_color.a);
  v_corner = corner;
  v_box = i_center.w;
  gl_Position = u_view_projection * vec4(world, 1.0);
}
)";

// A disc fades from its middle to its rim; a rectangle keeps a flat core
// and softens toward its edges.
inline constexpr const char* kEffectFragmentBody = R"(
in vec2 v_corner;
in vec4 v_color;
in float v_box;
out vec4 o_color;
void main() {
  vec2 a = abs(v_corner);
  float disc = 1.0 - dot(v_corner, v_corner);
  float rect = (1.0 - smoothstep(0.7, 1.0, a.x)) * (1.0 - smoothstep(0.7, 1.0, a.y));
  float alpha = v_box > 0.5 ? rect : disc;
  if (alpha <= 0.0) discard;
  o_color = vec4(v_color.rgb, v_color.a * alpha);
}
)";

}  // namespace engine::shaders
