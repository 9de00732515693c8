/*
 * Turns blob shadows and live particles into one list of quads per camera and draws it with
 * instancing. gather() collects and hashes the shadows; each draw() after it rebuilds quads_ from
 * them and from the particle system's current particles. The list runs shadows, blended particles,
 * added particles, and the three counts mark where each run starts, so the code that fills it and
 * the code that draws it must agree on that order.
 */
#include "engine/render/detail/EffectsPass.h"

#include <algorithm>
#include <cstring>

#include "engine/render/BlobShadow.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/detail/EffectShaders.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
void put(float* out, const Vec3& v) { std::memcpy(out, &v.x, 3 * sizeof(float)); }

// The quad starts zeroed so its padding floats are too: gather() hashes shadows byte by byte, and
// stray values there would change the result for an unchanged scene.
EffectsPass::Quad make_quad(const Vec3& center, const Vec3& u, const Vec3& v, const Color& c, bool box) {
  EffectsPass::Quad q{};
  put(q.center, center);
  put(q.half_u, u);
  put(q.half_v, v);
  std::memcpy(q.color, &c.r, 4 * sizeof(float));
  q.box = box ? 1.f : 0.f;
  return q;
}

// Smoke and dust take the scene's light; fire and sparks glow by themselves.
Color light_tint(const Lighting& l) {
  // The direction's y is negative for light travelling downward, so light from below adds nothing.
  // With ambient 0.4 and a light of colour 1 straight down, a channel gets 0.34 + 0.45 = 0.79.
  Color t = l.ambient * 0.85f + l.light_color * (0.45f * std::max(0.f, -l.light_direction.y));
  return glm::clamp(t, Color(0.f), Color(1.1f));
}
}  // namespace

struct EffectsPass::Gl {
  GLuint program = 0, vao = 0, vbo = 0;
  GLint view_projection = -1, camera_position = -1, fog_density = -1, fog_color = -1, added = -1;
  std::size_t capacity = 0;

  Gl() {
    program = gl::link_program(gl::with_header(shaders::kEffectVertexBody).c_str(),
                               gl::with_header(shaders::kEffectFragmentBody).c_str());
    auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
    view_projection = u("u_view_projection");
    camera_position = u("u_camera_position");
    fog_density = u("u_fog_density");
    fog_color = u("u_fog_color");
    added = u("u_added");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // A Quad is read as four vec4 attributes at byte offsets 0, 16, 32 and 48, so `box` arrives as
    // the fourth component of the centre. The divisor of 1 advances them once per instance instead
    // of per vertex.
    for (GLuint loc = 0; loc < 4; ++loc) {
      glEnableVertexAttribArray(loc);
      glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(Quad),
                            gl::buffer_offset(static_cast<std::size_t>(loc) * 4 * sizeof(float)));
      glVertexAttribDivisor(loc, 1);
    }
    glBindVertexArray(0);
  }

  ~Gl() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
  }

  void upload(const std::vector<Quad>& quads) {
    std::size_t bytes = quads.size() * sizeof(Quad);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Capacity counts bytes and at least doubles when it grows: from 640 (10 quads), 11 quads need
    // 704 and get 1280. The nullptr upload below asks for fresh storage, so the driver need not
    // wait for draws still reading the old data.
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quads.data());
  }

  // Draws quads [first, first + count) of the uploaded ones.
  void draw(std::size_t first, std::size_t count) {
    // The range is chosen by shifting the attribute offsets, so the vertex array and vbo must both
    // be bound. Starting at quad 2, attribute 1 reads from byte 2 * 64 + 16 = 144.
    for (GLuint loc = 0; loc < 4; ++loc)
      glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(Quad),
                            gl::buffer_offset(first * sizeof(Quad) + std::size_t{loc} * 4 * sizeof(float)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
  }
};

// Defaulted here because unique_ptr needs the complete Gl to destroy it.
EffectsPass::EffectsPass() = default;
EffectsPass::~EffectsPass() = default;

std::uint64_t EffectsPass::gather(World& world, const Lighting& lighting) {
  shadows_.clear();
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
  };
  for (BlobShadow* s : world.find_all_components<BlobShadow>()) {
    if (!s->enabled()) continue;
    BlobShadow::Patch p = s->patch(lighting.light_direction);
    // Nearly invisible patches drop out before the hash, so they don't affect it.
    if (p.opacity <= 0.005f) continue;
    Shadow sh{make_quad(p.center, p.half_across, p.half_along, Color(0, 0, 0, p.opacity), s->box), s->object().layer()};
    mix(&sh, sizeof sh);
    shadows_.push_back(sh);
  }
  // Live particles move every frame: the frame must be drawn.
  if (!ParticleSystem::current().particles().empty()) {
    auto frame = time().frame_count();
    mix(&frame, sizeof frame);
  }
  return h;
}

void EffectsPass::build_particles(const CameraView& view, const Lighting& lighting) {
  const auto& all = ParticleSystem::current().particles();
  const Mat4 to_world = glm::inverse(view.view);
  // The first two columns of the inverse view matrix are the camera's right and up axes in world
  // space, so unstretched particles face the camera.
  const Vec3 right = glm::normalize(Vec3(to_world[0])), up = glm::normalize(Vec3(to_world[1]));
  const Color tint = light_tint(lighting);
  struct Sorted {
    float distance;
    Quad quad;
  };
  std::vector<Sorted> blended;
  std::vector<Quad> added;
  for (const Particle& p : all) {
    if (!view.camera->sees_layer(p.layer)) continue;
    const float half = 0.5f * p.size();
    Color c = p.color();
    if (p.lit) c = Color(Vec3(c) * Vec3(tint), c.a);
    Vec3 u = right * half, v = up * half, center = p.position;
    const float speed = glm::length(p.velocity);
    if (p.stretch > 0 && speed > 1e-3f) {
      // A streak trailing behind the particle along its motion.
      const Vec3 dir = p.velocity / speed;
      const Vec3 side = glm::cross(dir, p.position - view.position);
      const float side_len = glm::length(side);
      // This is half the streak. With half 0.1, speed 10 and stretch 0.05 it is 0.25; moving the
      // centre back by as much puts the front end on the particle and the tail 0.5 behind it.
      const float length = std::max(half, 0.5f * speed * p.stretch);
      u = dir * length;
      // The side axis is perpendicular to the motion and to the line of sight, which turns the
      // streak's flat side to the camera. Seen end on, the cross product nears zero and has no
      // usable direction, so the camera's up axis stands in.
      v = side_len > 1e-4f ? side / side_len * half : up * half;
      center = p.position - dir * length;
    }
    Quad q = make_quad(center, u, v, c, false);
    if (p.blend == ParticleBlend::add)
      added.push_back(q);
    else
      blended.push_back({glm::length(center - view.position), q});
  }
  // Farthest first, because blending over depends on order. Added particles stay unsorted: a sum
  // does not.
  std::sort(blended.begin(), blended.end(), [](const Sorted& a, const Sorted& b) { return a.distance > b.distance; });
  for (const Sorted& s : blended) quads_.push_back(s.quad);
  blended_count_ = blended.size();
  quads_.insert(quads_.end(), added.begin(), added.end());
  added_count_ = added.size();
}

void EffectsPass::draw(const CameraView& view, const Lighting& lighting) {
  draw_calls_ = 0;
  quads_.clear();
  for (const Shadow& s : shadows_)
    if (view.camera->sees_layer(s.layer)) quads_.push_back(s.quad);
  // Must be taken before build_particles() appends to the same list.
  shadow_count_ = quads_.size();
  build_particles(view, lighting);
  if (quads_.empty()) return;

  // Made when there is first something to draw: a compiled program holds
  // megabytes in a software renderer, and a scene may have no effects.
  if (!gl_) gl_ = std::make_unique<Gl>();
  Gl& g = *gl_;
  const Mat4 view_projection = view.projection * view.view;
  glUseProgram(g.program);
  glUniformMatrix4fv(g.view_projection, 1, GL_FALSE, &view_projection[0][0]);
  glUniform3fv(g.camera_position, 1, &view.position.x);
  glUniform1f(g.fog_density, lighting.fog_density);
  glUniform3fv(g.fog_color, 1, &lighting.fog_color.x);
  glBindVertexArray(g.vao);
  g.upload(quads_);
  // Quads write no depth, so one can't cut away another drawn later. This and the other state set
  // here is put back at the end of the function.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUniform1f(g.added, 0.f);
  if (shadow_count_) {
    // Shadows lie on the ground: pulled toward the camera so they win the
    // depth test against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2.f, -4.f);
    g.draw(0, shadow_count_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++draw_calls_;
  }
  if (blended_count_) {
    g.draw(shadow_count_, blended_count_);
    ++draw_calls_;
  }
  if (added_count_) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glUniform1f(g.added, 1.f);
    g.draw(shadow_count_ + blended_count_, added_count_);
    ++draw_calls_;
  }
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine
