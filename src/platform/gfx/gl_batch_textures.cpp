// Batches that sample several textures in one draw call. A race frame draws pictures from a
// dozen atlas pages and from picture files loaded at run time, interleaved by depth; with one
// texture per batch each change of page costs a draw call. With the plain shader a batch
// instead keeps up to kBatchTextures textures, and each vertex carries the slot of its
// texture. Triangles stay in the order they were drawn, so the picture is the same. A draw
// that holds n textures samples n of them per pixel on a software renderer, so a batch is
// drawn in as many calls as make its pixels cheapest: the sky and the big layers alone, the
// small pictures between them together.
#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/gfx/gl_renderer_impl.h"

namespace br::gfx::gl {
namespace {

std::string sampler_name(int slot) { return slot == 0 ? "u_texture" : "u_texture" + std::to_string(slot); }

// The plain shader's stages, with the texture picked by the vertex's slot and the depth of the
// vertex's draw. Slot 0 samples u_texture on unit 0 as the plain shader does.
constexpr const char* kVertexSource = R"(#version 300 es
in vec2 a_position;
in vec4 a_colour;
in vec2 a_texcoord;
in float a_slot;
in float a_depth;
uniform mat4 u_projection;
out vec4 v_colour;
out vec2 v_texcoord;
flat out int v_slot;

void main() {
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
  gl_Position.z = a_depth;
  v_colour = a_colour;
  v_texcoord = a_texcoord;
  v_slot = int(a_slot + 0.5);
}
)";

// The fragment stage of a batch of n textures. GLSL ES 3.00 indexes sampler arrays only with
// constants, hence one branch per texture. A GPU runs only the branch a triangle takes, but a
// software renderer samples every branch for every pixel, so a batch samples as few textures
// as it holds (see draw_batch_of_textures). The textures have no mipmaps, so sampling inside a
// branch needs no derivatives.
std::string fragment_source(int textures) {
  std::string out = R"(#version 300 es
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
flat in int v_slot;
uniform sampler2D u_texture;
)";
  for (int i = 1; i < textures; ++i) out += "uniform sampler2D u_texture" + std::to_string(i) + ";\n";
  out += "out vec4 frag_colour;\n\nvec4 picture() {\n";
  for (int i = 0; i + 1 < textures; ++i) {
    out += "  if (v_slot == " + std::to_string(i) + ") return texture(" + sampler_name(i) + ", v_texcoord);\n";
  }
  out += "  return texture(" + sampler_name(textures - 1) + ", v_texcoord);\n}\n\n";
  out += "void main() {\n  frag_colour = picture() * v_colour;\n}\n";
  return out;
}

// What a draw call costs, in pixels sampled once more: a batch is cut where sampling one
// texture fewer over its pixels saves more than the extra draw call costs.
constexpr double kDrawCallPixels = 32768;

// Units of slots 1 and up: above the units 1..7 that shaders' own samplers use, so a batch
// never unbinds a texture a shader was given.
constexpr int kFirstExtraUnit = 8;

int unit_of_slot(int slot) { return slot == 0 ? 0 : kFirstExtraUnit + slot - 1; }

}  // namespace

void GlRenderer::init_batch_textures() {
  GLint units = 0;
  glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
  if (units < unit_of_slot(kBatchTextures - 1) + 1) {
    br::log::line("gfx: " + std::to_string(units) + " texture units; batches keep one texture each");
    return;
  }
  batch_textures_shaders_.resize(kBatchTextures);
  if (!batch_textures_shader(1)) return;
  glGenVertexArrays(1, &batch_textures_vao_);
  glGenBuffers(1, &batch_slot_vbo_);
  glGenBuffers(1, &batch_depth_vbo_);
  glBindVertexArray(batch_textures_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
  setup_vertex_layout();
  glBindBuffer(GL_ARRAY_BUFFER, batch_slot_vbo_);
  glEnableVertexAttribArray(attr_slot);
  glVertexAttribPointer(attr_slot, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, batch_depth_vbo_);
  glEnableVertexAttribArray(attr_depth);
  glVertexAttribPointer(attr_depth, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
  glBindVertexArray(0);
  // The screen's depth buffer lets opaque runs go first; without one every draw keeps its order.
  GLint depth_bits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth_bits);
  depth_ok_ = depth_bits >= 16;
  if (!depth_ok_) br::log::line("gfx: the screen has no depth buffer; opaque pictures are drawn in order");
}

void GlRenderer::destroy_batch_textures() {
  for (auto& shader : batch_textures_shaders_) {
    if (shader) shader->destroy();
  }
  glDeleteBuffers(1, &batch_slot_vbo_);
  glDeleteBuffers(1, &batch_depth_vbo_);
  glDeleteVertexArrays(1, &batch_textures_vao_);
}

int GlRenderer::batch_slot_for(GLuint texture) {
  const auto end = batch_textures_.begin() + batch_texture_count_;
  if (auto it = std::find(batch_textures_.begin(), end, texture); it != end) {
    return static_cast<int>(it - batch_textures_.begin());
  }
  // Only the plain shader knows slots; a shader of the game's own samples u_texture alone.
  if (batch_textures_shaders_.empty() || state_.shader != plain_shader || batch_texture_count_ >= batch_texture_limit_)
    return -1;
  batch_textures_[batch_texture_count_] = texture;
  return batch_texture_count_++;
}

void GlRenderer::forget_batch_texture(GLuint texture) {
  for (int i = 0; i < batch_texture_count_; ++i) {
    if (batch_textures_[i] == texture) batch_textures_[i] = 0;
  }
}

GlShader* GlRenderer::batch_textures_shader(int count) {
  if (batch_textures_shaders_.empty()) return nullptr;
  std::optional<GlShader>& shader = batch_textures_shaders_[count - 1];
  if (!shader) {
    std::string error;
    shader = GlShader::build(kVertexSource, fragment_source(count), error);
    if (!shader) {
      br::log::line("gfx: the shader of batches of " + std::to_string(count) +
                    " textures failed to compile; one texture each: " + error);
      if (count == 1) batch_textures_shaders_.clear();  // batches keep one texture from now on
      return nullptr;
    }
  }
  return &*shader;
}

void GlRenderer::draw_batch_of_textures() {
  if (batch_depth_) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
  }
  if (!opaque_.vertices.empty()) {
    // Front to back: the nearest first, so the depth test spares every pixel behind it. The
    // runs turn round with the triangles.
    BatchList& o = opaque_;
    const std::size_t n = o.vertices.size();
    for (std::size_t i = 0; i < n / 2; i += 3) {
      for (std::size_t k = 0; k < 3; ++k) {
        std::swap(o.vertices[i + k], o.vertices[n - 3 - i + k]);
        std::swap(o.slots[i + k], o.slots[n - 3 - i + k]);
        std::swap(o.depths[i + k], o.depths[n - 3 - i + k]);
      }
    }
    std::reverse(o.runs.begin(), o.runs.end());
    for (BatchRun& run : o.runs) run.first = n - run.first - run.count;
    draw_runs(o, BlendMode::none, true);
  }
  if (!translucent_.vertices.empty()) draw_runs(translucent_, batch_blend_, false);
  if (batch_depth_) glDisable(GL_DEPTH_TEST);
}

void GlRenderer::draw_runs(BatchList& list, BlendMode blend, bool write_depth) {
  // Cut the runs into draws: each draw samples as many textures as it holds, for every pixel it
  // covers, so the cheapest cut (fewest pixels × textures, plus the calls) is found over the
  // runs, in order (the triangles keep their order either way).
  const std::vector<BatchRun>& runs = list.runs;
  std::vector<double> cost(runs.size() + 1, 0);
  std::vector<std::size_t> cut(runs.size() + 1, 0);
  for (std::size_t end = 1; end <= runs.size(); ++end) {
    cost[end] = -1;
    std::array<bool, kBatchTextures> used{};
    int textures = 0;
    double pixels = 0;
    for (std::size_t begin = end; begin-- > 0;) {
      const BatchRun& run = runs[begin];
      if (!used[run.slot]) {
        used[run.slot] = true;
        ++textures;
      }
      pixels += run.pixels;
      const double c = cost[begin] + kDrawCallPixels + pixels * textures;
      if (cost[end] < 0 || c < cost[end]) {
        cost[end] = c;
        cut[end] = begin;
      }
    }
  }
  std::vector<std::pair<std::size_t, std::size_t>> draws;  // [first run, end run)
  for (std::size_t end = runs.size(); end > 0; end = cut[end]) draws.emplace_back(cut[end], end);
  std::reverse(draws.begin(), draws.end());

  // Each draw numbers its own textures from slot 0.
  struct Draw {
    std::size_t first = 0, count = 0;
    std::array<GLuint, kBatchTextures> textures{};
    int texture_count = 0;
  };
  std::vector<Draw> plan;
  for (const auto& [begin, end] : draws) {
    Draw d;
    d.first = runs[begin].first;
    std::array<int, kBatchTextures> local;
    local.fill(-1);
    for (std::size_t r = begin; r < end; ++r) {
      const BatchRun& run = runs[r];
      if (local[run.slot] < 0) {
        local[run.slot] = d.texture_count;
        d.textures[d.texture_count++] = batch_textures_[run.slot];
      }
      std::fill_n(list.slots.begin() + static_cast<std::ptrdiff_t>(run.first), run.count,
                  static_cast<float>(local[run.slot]));
      d.count += run.count;
    }
    plan.push_back(d);
  }

  const auto upload = [](GLuint vbo, const auto& data) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(data[0])), data.data(), GL_STREAM_DRAW);
  };
  upload(batch_vbo_, list.vertices);
  upload(batch_slot_vbo_, list.slots);
  upload(batch_depth_vbo_, list.depths);
  apply_blend(blend);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, batch_colour_only_ ? GL_FALSE : GL_TRUE);
  glDepthMask(write_depth ? GL_TRUE : GL_FALSE);
  glBindVertexArray(batch_textures_vao_);
  static const std::array<const char*, kBatchTextures> kSamplers{
      "u_texture", "u_texture1", "u_texture2", "u_texture3", "u_texture4", "u_texture5", "u_texture6", "u_texture7"};
  const auto draw = [&](GlShader& program, const GLuint* textures, int count, std::size_t first, std::size_t vertices) {
    glUseProgram(program.program());
    glUniformMatrix4fv(program.location("u_projection"), 1, GL_FALSE, projection_.data());
    for (int slot = 0; slot < count; ++slot) {
      const int unit = unit_of_slot(slot);
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, textures[slot]);
      glUniform1i(program.location(kSamplers[slot]), unit);
    }
    glActiveTexture(GL_TEXTURE0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(vertices));
    ++state_.draw_calls;
  };
  for (const Draw& d : plan) {
    if (GlShader* program = batch_textures_shader(d.texture_count)) {
      draw(*program, d.textures.data(), d.texture_count, d.first, d.count);
      continue;
    }
    // No program for several: each run draws alone, its slots numbered from 0 again.
    GlShader* one = batch_textures_shader(1);
    for (const BatchRun& run : runs) {
      if (!one || run.first < d.first || run.first >= d.first + d.count) continue;
      std::fill_n(list.slots.begin() + static_cast<std::ptrdiff_t>(run.first), run.count, 0.0f);
      upload(batch_slot_vbo_, list.slots);
      const GLuint texture = batch_textures_[static_cast<std::size_t>(run.slot)];
      glBindVertexArray(batch_textures_vao_);
      draw(*one, &texture, 1, run.first, run.count);
    }
  }
  glBindVertexArray(0);
  glDepthMask(GL_FALSE);
}

}  // namespace br::gfx::gl

namespace br::gfx {

void set_textures_per_batch(Renderer& renderer, int count) {
  if (auto* gl = dynamic_cast<gl::GlRenderer*>(&renderer)) {
    gl->flush();
    gl->batch_texture_limit_ = std::clamp(count, 1, gl::GlRenderer::kBatchTextures);
  }
}

}  // namespace br::gfx
