/*
 * Two shader pairs as GLSL text. The mesh pair places instanced vertices in the world and lights
 * them with one directional light, ambient light and fog. The sky pair covers the viewport with
 * one triangle and works out a view direction per pixel to choose a colour. Attribute locations
 * and uniform names are a contract with the C++ code that feeds them.
 */
#pragma once
// GLSL 3.30 sources of the renderer (included by Renderer.cpp only).
namespace engine::shaders {

// Locations 0 to 2 belong to the vertex and 3 to 11 to the instance. Normals use their own matrix,
// because the model matrix would tilt them under uneven scale. v_local is taken before the model
// transform, so a texture sticks to a moving object and stretches with its scale.
inline constexpr const char* kMeshVertex = R"(#version 330 core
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
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec3 v_local;
out vec3 v_local_normal;
void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 world = model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = mat3(i_normal0, i_normal1, i_normal2) * a_normal;
  v_color = a_color * i_color;
  v_local = a_position * i_texture_scale;
  v_local_normal = a_normal;
  gl_Position = u_view_projection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec3 v_local;
in vec3 v_local_normal;
uniform vec3 u_camera_position;
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform vec3 u_fog_color;
uniform float u_fog_density;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal);
  // Project the texture along the axis the face looks down.
  vec3 a = abs(v_local_normal);
  vec2 uv = a.x > a.y && a.x > a.z ? v_local.zy : (a.y > a.z ? v_local.xz : v_local.xy);
  vec4 albedo = v_color * texture(u_texture, uv + 0.5);
  float diffuse = max(dot(n, -u_light_direction), 0.0);
  // Faces turned to the sky catch a little more ambient light than those
  // turned to the ground; it keeps shaded sides apart from each other.
  float sky_light = 0.8 + 0.2 * n.y;
  vec3 lit = albedo.rgb * (u_ambient * sky_light + u_light_color * diffuse);
  float fog = exp(-u_fog_density * length(v_world - u_camera_position));
  o_color = vec4(mix(u_fog_color, lit, fog), 1.0);
}
)";

// A triangle covering the viewport at the far plane.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 v_ndc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The matrix has no translation, so the unprojected point is itself a direction. Its rotated copy
// d picks the gradient or texture, while the sun and haze use the unrotated dir, so turning the
// sky leaves the sun in line with the light. Looking along d = (0, 0, 1) reads the texture's
// centre. Haze is full at and below the horizon and gone where dir.y reaches 0.3.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 v_ndc;
uniform mat4 u_inverse_view_projection;  // of the camera's rotation only
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform float u_exponent;
uniform float u_rotation;  // radians
uniform int u_textured;
uniform sampler2D u_texture;
uniform vec3 u_sun_direction;  // toward the sun
uniform vec3 u_sun_color;
uniform float u_sun_size;
uniform vec3 u_fog_color;
uniform float u_haze;
out vec4 o_color;
const float PI = 3.14159265;
void main() {
  vec4 p = u_inverse_view_projection * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(p.xyz / p.w);
  float c = cos(u_rotation), s = sin(u_rotation);
  vec3 d = vec3(c * dir.x - s * dir.z, dir.y, s * dir.x + c * dir.z);
  vec3 color;
  if (u_textured == 1) {
    vec2 uv = vec2(atan(d.x, d.z) / (2.0 * PI) + 0.5, asin(clamp(d.y, -1.0, 1.0)) / PI + 0.5);
    color = textureLod(u_texture, uv, 0.0).rgb;  // no mip step at the seam
  } else if (d.y >= 0.0) {
    color = mix(u_horizon, u_top, pow(d.y, u_exponent));
  } else {
    color = mix(u_horizon, u_bottom, pow(-d.y, 0.4));
  }
  if (u_sun_size > 0.0) {
    float cosine = dot(dir, u_sun_direction);
    float disc = smoothstep(cos(u_sun_size), cos(u_sun_size * 0.8), cosine);
    float glow = pow(max(cosine, 0.0), 48.0) * 0.35;
    color += u_sun_color * (disc + glow);
  }
  // Fog thickens toward the horizon, where the ground meets the sky.
  color = mix(color, u_fog_color, u_haze * (1.0 - smoothstep(0.0, 0.3, dir.y)));
  o_color = vec4(color, 1.0);
}
)";

}  // namespace engine::shaders
