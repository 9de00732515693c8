/*
 * Turns a frame plan into OpenGL calls, and skips the work when the plan and the effects hash to
 * the same value as in the last drawn frame. render() builds the plan, decides, then draws the
 * cameras, the overlay and any screenshot before swapping. draw() uploads the instances of all
 * cameras into one buffer first, then walks views and batches in that same order, so batch offsets
 * must match the upload order. Gl owns the OpenGL objects and caches meshes and textures by data
 * address until the renderer is destroyed. The helpers share the bound program, vertex array and
 * buffer, so the order of their calls matters.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Overlay.h"
#include "engine/base/Screen.h"
#include "engine/render/FrameRate.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/ShaderSources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
Renderer* g_current = nullptr;

// One instance of a batch, as the vertex shader reads it (locations 3..11).
struct Instance {
  // The matrices are stored column by column, as glm lays them out and as the attributes in
  // point_instances() read them.
  float model[16];
  float normal[9];
  float color[4];
  float texture_scale;
};
// 16 + 9 + 4 + 1 floats. Padding would change the size that serves as the attribute stride and as
// the step between instances.
static_assert(sizeof(Instance) == 30 * sizeof(float));

struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
};

// The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
// becomes (0.5, 1, 1) for normals. A matrix with almost no volume has no usable inverse, so it is
// returned unchanged. The result is not unit length.
Mat3 normal_matrix(const Mat4& model) {
  Mat3 m(model);
  if (std::fabs(glm::determinant(m)) < 1e-12f) return m;  // squashed flat: keep the plain rotation part
  return glm::transpose(glm::inverse(m));
}

struct PixelBox {
  GLint x, y;
  GLsizei width, height;
};

// The viewport's pixels cut to the camera's scissor: the pixels whose centres
// lie inside it, so a lens's edge shows no sliver of the picture beyond it.
PixelBox drawn_pixels(const CameraView& v, GLint x, GLint y, GLsizei w, GLsizei h, int sw, int sh) {
  const ViewportRect& s = v.camera->scissor;
  // Rounding to the nearest pixel edge gives the pixel-centre rule. With a width of 801, a scissor
  // from 0.25 to 0.75 spans 200.25 to 600.75, so pixels 200 up to but not including 601 are drawn.
  const auto edge = [](float fraction, int size) { return static_cast<GLint>(std::lround(fraction * float(size))); };
  const GLint x0 = std::max(x, edge(s.x, sw)), x1 = std::min(x + w, edge(s.x + s.width, sw));
  const GLint y0 = std::max(y, edge(s.y, sh)), y1 = std::min(y + h, edge(s.y + s.height, sh));
  // A scissor that misses the viewport would give a negative size, which glScissor rejects as an
  // error, so it becomes an empty box.
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

Instance make_instance(const DrawItem& d) {
  Instance in;
  const float* m = &d.model[0][0];
  std::copy(m, m + 16, in.model);
  Mat3 n = normal_matrix(d.model);
  const float* nm = &n[0][0];
  std::copy(nm, nm + 9, in.normal);
  const Color& c = d.renderer->material.color;
  for (int i = 0; i < 4; ++i) in.color[i] = c[i];
  in.texture_scale = d.renderer->material.texture_scale;
  return in;
}
}  // namespace

// The OpenGL objects behind the renderer. Creating, using and destroying it all issue OpenGL
// calls, so the context must be current each time.
struct Renderer::Gl {
  struct Mesh {
    // Keeps the source data alive while it is cached. If it were freed, new data could land at the
    // same address and be taken for this entry, since the map is keyed by address.
    std::shared_ptr<const MeshData> keep;
    GLuint vao = 0, vbo = 0;
    GLsizei vertices = 0;
  };
  struct Texture {
    std::shared_ptr<const TextureData> keep;
    GLuint id = 0;
  };
  struct MeshProgram {
    GLuint id = 0;
    GLint view_projection, camera_position, light_direction, light_color, ambient, fog_color, fog_density, texture,
        fill;
  };
  struct SkyProgram {
    GLuint id = 0;
    GLint inverse_view_projection, sky_turn, top, horizon, bottom, exponent, texture, sun_direction, sun_color,
        sun_edge, fog_color, haze;
  };

  MeshProgram plain_mesh{}, textured_mesh{};
  SkyProgram gradient_sky{}, textured_sky{};
  // sky_vao holds no attributes, but the core profile needs some vertex array bound to draw. white
  // is a single opaque white pixel that stands in where there is no texture.
  GLuint instance_vbo = 0, sky_vao = 0, white = 0;
  // Size of the instance buffer in bytes, not in instances.
  std::size_t instance_capacity = 0;
  std::unordered_map<const MeshData*, Mesh> meshes;
  std::unordered_map<const TextureData*, Texture> textures;
  std::vector<Instance> instances;

  // The textured programs are made when a texture is first drawn: each
  // compiled program holds megabytes in a software renderer, and most scenes
  // texture nothing.
  Gl() {
    plain_mesh = make_mesh_program(false);
    gradient_sky = make_sky_program(false);
    glGenBuffers(1, &instance_vbo);
    glGenVertexArrays(1, &sky_vao);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    white = upload_texture(1, 1, px, false);
  }

  ~Gl() {
    for (auto& [_, mesh] : meshes) {
      glDeleteVertexArrays(1, &mesh.vao);
      glDeleteBuffers(1, &mesh.vbo);
    }
    for (auto& [_, t] : textures) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white);
    glDeleteVertexArrays(1, &sky_vao);
    glDeleteBuffers(1, &instance_vbo);
    for (GLuint id : {plain_mesh.id, textured_mesh.id, gradient_sky.id, textured_sky.id})
      if (id) glDeleteProgram(id);
  }

  const MeshProgram& textured_mesh_program() {
    // An id of 0 means the program has not been linked yet.
    if (!textured_mesh.id) textured_mesh = make_mesh_program(true);
    return textured_mesh;
  }
  const SkyProgram& textured_sky_program() {
    if (!textured_sky.id) textured_sky = make_sky_program(true);
    return textured_sky;
  }

  static std::string variant(const char* body, bool textured) { return gl::with_header(body, "TEXTURED", textured); }

  static MeshProgram make_mesh_program(bool textured) {
    MeshProgram p;
    p.id = gl::link_program(variant(shaders::kMeshVertexBody, textured).c_str(),
                            variant(shaders::kMeshFragmentBody, textured).c_str());
    // A uniform that the linked program does not use yields -1, and the glUniform calls ignore
    // that location. One struct can therefore serve both variants.
    auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.view_projection = u("u_view_projection");
    p.camera_position = u("u_camera_position");
    p.light_direction = u("u_light_direction");
    p.light_color = u("u_light_color");
    p.ambient = u("u_ambient");
    p.fog_color = u("u_fog_color");
    p.fog_density = u("u_fog_density");
    p.texture = u("u_texture");
    p.fill = u("u_fill");
    return p;
  }

  // Per camera: the same view and lighting for both mesh programs.
  void set_view(const MeshProgram& p, const CameraView& v, const Lighting& l) const {
    Mat4 view_projection = v.projection * v.view;
    // Must come before the uniforms, because the glUniform calls write to the program in use. The
    // program is still in use on return, which draw() relies on.
    glUseProgram(p.id);
    glUniformMatrix4fv(p.view_projection, 1, GL_FALSE, &view_projection[0][0]);
    glUniform3fv(p.camera_position, 1, &v.position.x);
    glUniform3fv(p.light_direction, 1, &l.light_direction.x);
    glUniform3fv(p.light_color, 1, &l.light_color.x);
    glUniform3fv(p.ambient, 1, &l.ambient.x);
    glUniform3fv(p.fog_color, 1, &l.fog_color.x);
    glUniform1f(p.fog_density, l.fog_density);
    glUniform1i(p.texture, 0);  // -1 (ignored) in the untextured program
    glUniform1f(p.fill, v.camera->fill_light);
  }

  static SkyProgram make_sky_program(bool textured) {
    SkyProgram p;
    p.id = gl::link_program(gl::with_header(shaders::kSkyVertexBody).c_str(),
                            variant(shaders::kSkyFragmentBody, textured).c_str());
    auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.inverse_view_projection = u("u_inverse_view_projection");
    p.sky_turn = u("u_sky_turn");
    p.top = u("u_top");
    p.horizon = u("u_horizon");
    p.bottom = u("u_bottom");
    p.exponent = u("u_exponent");
    p.texture = u("u_texture");
    p.sun_direction = u("u_sun_direction");
    p.sun_color = u("u_sun_color");
    p.sun_edge = u("u_sun_edge");
    p.fog_color = u("u_fog_color");
    p.haze = u("u_haze");
    return p;
  }

  static GLuint upload_texture(int w, int h, const std::uint8_t* rgba, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    // Leaves the new texture bound to the active unit, so callers bind the one they want
    // afterwards.
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
  }

  GLuint texture(const engine::Texture& t) {
    if (!t) return white;
    auto it = textures.find(t.data());
    if (it == textures.end()) {
      // Mipmaps are made once here, so later changes to the pixels at the same address are not
      // picked up.
      Texture g{t.shared(), upload_texture(t.width(), t.height(), t.data()->rgba.data(), true)};
      it = textures.emplace(t.data(), g).first;
    }
    return it->second.id;
  }

  const Mesh& mesh(const engine::Mesh& m) {
    auto it = meshes.find(m.data());
    if (it != meshes.end()) return it->second;
    // Flattening works on a copy, so the shared mesh data stays as it was. The cache key is still
    // the address of the original.
    MeshData flat = *m.data();
    flat.make_flat();  // one normal per face: the low-poly look
    std::vector<Vertex> vertices(flat.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      Vertex& v = vertices[i];
      for (int k = 0; k < 3; ++k) v.position[k] = flat.positions[i][k], v.normal[k] = flat.normals[i][k];
      for (int k = 0; k < 4; ++k) v.color[k] = flat.colors[i][k];
    }
    Mesh g;
    g.keep = m.shared();
    g.vertices = static_cast<GLsizei>(vertices.size());
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    auto attr = [](GLuint loc, int n, std::size_t offset) {
      glEnableVertexAttribArray(loc);
      glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(Vertex), gl::buffer_offset(offset));
    };
    attr(0, 3, offsetof(Vertex, position));
    attr(1, 3, offsetof(Vertex, normal));
    attr(2, 4, offsetof(Vertex, color));
    // Four model columns, three normal columns, the colour and the texture scale make nine
    // locations. A divisor of 1 advances them once per instance instead of once per vertex. Their
    // pointers are left to point_instances(), since they differ from batch to batch.
    for (GLuint loc = 3; loc <= 11; ++loc) {
      glEnableVertexAttribArray(loc);
      glVertexAttribDivisor(loc, 1);
    }
    glBindVertexArray(0);
    return meshes.emplace(m.data(), g).first->second;
  }

  // Points the instance attributes at the batch's first instance.
  void point_instances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo);
    std::size_t base = first * sizeof(Instance);
    auto attr = [&](GLuint loc, int n, std::size_t offset) {
      glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(Instance), gl::buffer_offset(base + offset));
    };
    for (GLuint c = 0; c < 4; ++c) attr(3 + c, 4, offsetof(Instance, model) + std::size_t{c} * 4 * sizeof(float));
    for (GLuint c = 0; c < 3; ++c) attr(7 + c, 3, offsetof(Instance, normal) + std::size_t{c} * 3 * sizeof(float));
    attr(10, 4, offsetof(Instance, color));
    attr(11, 1, offsetof(Instance, texture_scale));
  }

  // Packs the items of all views one after another. draw() repeats this order when it adds up
  // first_instance, so the two must change together.
  void upload_instances(const FramePlan& plan) {
    instances.clear();
    for (const CameraView& v : plan.views())
      for (const DrawItem& d : v.items) instances.push_back(make_instance(d));
    std::size_t bytes = instances.size() * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instance_vbo);
    if (bytes > instance_capacity) {
      // Doubling keeps slow growth from enlarging the buffer every frame: with room for 10
      // instances, an 11th makes room for 20. A larger jump gets just the size it needs.
      instance_capacity = std::max(bytes, instance_capacity * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity), nullptr, GL_STREAM_DRAW);
    } else {
      // orphan last frame's data
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
  }
};

// The pointer is set last, so current() does not expose a renderer whose parts are still being
// made.
Renderer::Renderer() : gl_(std::make_unique<Gl>()), effects_(std::make_unique<EffectsPass>()) { g_current = this; }

Renderer::~Renderer() {
  // If a newer renderer has already taken over, destroying this one must not clear the pointer to
  // it.
  if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() { return g_current; }

bool Renderer::render(World& world) {
  // These three run on every call, before the test below. Inside that condition, short-circuiting
  // could leave some of them uncalled.
  bool window_changed = window::apply_pending_changes();
  bool interface_dirty = overlay::take_dirty();
  bool screenshot_due = Screenshot::due(time().frame_count());
  plan_.build(world);
  // The plan must be built first, because gather() takes its lighting. Multiplying by 31 makes the
  // two parts count differently: 2 and 5 give 67 while 5 and 2 give 157, where a plain sum gives 7
  // for both.
  std::uint64_t signature = plan_.signature() * 31 + effects_->gather(world, plan_.lighting());
  if (skip_unchanged_ && have_signature_ && signature == last_signature_ && !window_changed && !interface_dirty &&
      !screenshot_due) {
    ++stats_.frames_skipped;
    return false;
  }
  last_signature_ = signature;
  have_signature_ = true;
  draw(plan_);
  overlay::run();
  // After the overlay, so the interface is in the picture, and before the swap, after which the
  // back buffer's contents are undefined.
  if (screenshot_due) capture_screenshot();
  window::swap();
  frame_rate().swapped();
  ++stats_.frames_drawn;
  return true;
}

void Renderer::draw(const FramePlan& plan) {
  Gl& g = *gl_;
  const Lighting& l = plan.lighting();
  int sw = screen::width(), sh = screen::height();
  glDisable(GL_BLEND);
  // The scissor also limits glClear, so it has to be off for the whole-window clear below.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets the sky pass at the far plane, where its depth equals the cleared value of
  // 1. A strict less would reject it.
  glDepthFunc(GL_LEQUAL);
  // glClear leaves the depth buffer untouched while depth writes are off, so they are enabled
  // before anything is cleared.
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Faces wind counter-clockwise seen from outside in our left-handed
  // world, which the projection shows clockwise on the screen.
  glFrontFace(GL_CW);
  bool covered = !plan.views().empty() && plan.views().front().drawn.width >= static_cast<float>(sw) &&
                 plan.views().front().drawn.height >= static_cast<float>(sh) &&
                 plan.views().front().camera->clear_flags != CameraClear::nothing;
  // Puts black where the first camera does not reach, such as the strip beside an 800 pixel wide
  // view in a 1000 pixel window.
  if (!covered) {
    glViewport(0, 0, sw, sh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  g.upload_instances(plan);
  stats_.draw_calls = 0;
  stats_.items = plan.item_count();
  std::size_t first_instance = 0;
  for (const CameraView& v : plan.views()) {
    const Camera& cam = *v.camera;
    auto x = static_cast<GLint>(v.rect.x), y = static_cast<GLint>(v.rect.y);
    auto w = static_cast<GLsizei>(v.rect.width), h = static_cast<GLsizei>(v.rect.height);
    glViewport(x, y, w, h);
    const PixelBox drawn = drawn_pixels(v, x, y, w, h, sw, sh);
    glScissor(drawn.x, drawn.y, drawn.width, drawn.height);
    // The viewport does not limit glClear. Without the scissor, this camera's clear would wipe the
    // pictures of cameras drawn before it.
    glEnable(GL_SCISSOR_TEST);
    const Color& bg = cam.background;
    glClearColor(bg.r, bg.g, bg.b, 1);
    switch (cam.clear_flags) {
      // A skybox camera clears colour too, so its background shows when the lighting has no sky.
      case CameraClear::skybox:
      case CameraClear::solid_color:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::depth_only:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::nothing:
        break;
    }
    // Uniforms stay with their program, so both programs need this camera's values. The textured
    // one gets them at the view's first textured batch, which also keeps it from being compiled
    // when nothing is textured.
    bool textured_view_set = false;
    g.set_view(g.plain_mesh, v, l);
    GLuint program = g.plain_mesh.id;
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : v.batches) {
      // May upload the mesh and change the bound vertex array and buffer, so it has to come before
      // the binding and the instance pointers below.
      const Gl::Mesh& mesh = g.mesh(b.first_renderer->mesh);
      const Texture& texture = b.first_renderer->material.main_texture;
      if (texture && !textured_view_set) {
        g.set_view(g.textured_mesh_program(), v, l);
        textured_view_set = true;
        program = g.textured_mesh.id;
      }
      GLuint wanted = texture ? g.textured_mesh.id : g.plain_mesh.id;
      // program tracks what is in use, so runs of batches of the same kind cause no switch.
      if (wanted != program) glUseProgram(program = wanted);
      glBindVertexArray(mesh.vao);
      // b.first counts within this view, while the buffer holds all views. If the first camera has
      // 4 items, the second camera's batch at 2 starts at instance 6.
      g.point_instances(first_instance + b.first);
      if (texture) glBindTexture(GL_TEXTURE_2D, g.texture(texture));
      glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertices, static_cast<GLsizei>(b.count));
      ++stats_.draw_calls;
    }
    first_instance += v.items.size();
    // Drawn after the meshes, so the depth test spares the sky shader the pixels they already
    // cover.
    if (cam.clear_flags == CameraClear::skybox && l.sky) draw_sky(v, l);
    effects_->draw(v, l);
    stats_.draw_calls += effects_->draw_calls();
  }
  // The overlay runs next, so the whole window is restored as the drawing area and no program or
  // vertex array stays bound.
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, sw, sh);
}

void Renderer::draw_sky(const CameraView& v, const Lighting& l) {
  Gl& g = *gl_;
  const SkyMaterial& sky = *l.sky;
  // Dropping the translation keeps the sky infinitely far away: moving the camera does not shift
  // it, turning does.
  Mat4 rotation_only = Mat4(Mat3(v.view));
  Mat4 inverse = glm::inverse(v.projection * rotation_only);
  // light_direction is the way the light travels, so the sun lies the opposite way.
  Vec3 sun = -l.light_direction;
  // The share of fog at half the far clip distance. A density of 0.01 with a far clip of 200 gives
  // 1 - exp(-1), about 0.63.
  float haze = l.fog ? 1.f - std::exp(-l.fog_density * v.camera->far_clip * 0.5f) : 0.f;
  const Gl::SkyProgram& p = sky.texture ? g.textured_sky_program() : g.gradient_sky;
  float turn = sky.rotation * kDeg2Rad, c = std::cos(turn), s = std::sin(turn);
  Mat3 sky_turn(c, 0, s, 0, 1, 0, -s, 0, c);  // columns: +Y turns +X toward +Z as the sky rotates
  bool sun_shown = sky.sun_size > 0;
  // Cosine falls as the angle grows, so the outer edge comes first as the smaller value, and the
  // disc is solid within 80% of sun_size, in radians. With no sun, the edges 2 and 3 lie beyond
  // any cosine.
  Vec2 sun_edge = sun_shown ? Vec2(std::cos(sky.sun_size), std::cos(sky.sun_size * 0.8f)) : Vec2(2.f, 3.f);
  Vec3 sun_color = sun_shown ? Vec3(sky.sun_color) : Vec3(0.f);
  glUseProgram(p.id);
  glUniformMatrix4fv(p.inverse_view_projection, 1, GL_FALSE, &inverse[0][0]);
  glUniformMatrix3fv(p.sky_turn, 1, GL_FALSE, &sky_turn[0][0]);
  glUniform3fv(p.top, 1, &sky.top.x);
  glUniform3fv(p.horizon, 1, &sky.horizon.x);
  glUniform3fv(p.bottom, 1, &sky.bottom.x);
  // Raising 0 to a power of 0 or less is undefined in GLSL, so the exponent is kept above zero.
  glUniform1f(p.exponent, std::max(sky.exponent, 0.01f));
  glUniform1i(p.texture, 0);
  // Without a sky texture this binds the white pixel. Unit 0 is already active from draw().
  glBindTexture(GL_TEXTURE_2D, g.texture(sky.texture));
  glUniform3fv(p.sun_direction, 1, &sun.x);
  glUniform3fv(p.sun_color, 1, &sun_color.x);
  glUniform2fv(p.sun_edge, 1, &sun_edge.x);
  glUniform3fv(p.fog_color, 1, &l.fog_color.x);
  glUniform1f(p.haze, haze);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);  // the covering triangle winds the other way
  glBindVertexArray(g.sky_vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Restores what draw() set up once per frame. The next camera needs culling for its meshes and
  // depth writes for its clear.
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  ++stats_.draw_calls;
}

void Renderer::capture_screenshot() {
  int w = screen::width(), h = screen::height();
  // The cast makes the product a size_t before it can overflow an int.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // what the window shows is opaque
  Screenshot::complete(w, h, pixels);
}

}  // namespace engine
