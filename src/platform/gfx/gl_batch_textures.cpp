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

// The plain shader's stages, with the texture picked by the vertex's slot. Slot 0 samples
// u_texture on unit 0 as the plain shader does.
constexpr const char* kVertexSource = R"(#version 300 es
in vec2 a_position;
in vec4 a_colour;
in vec2 a_texcoord;
in float a_slot;
uniform mat4 u_projection;
out vec4 v_colour;
out vec2 v_texcoord;
flat out int v_slot;

void main() {
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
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
  batch_textures_shaders_.resize(kBatchTextures - 1);
  glGenVertexArrays(1, &batch_textures_vao_);
  glGenBuffers(1, &batch_slot_vbo_);
  glBindVertexArray(batch_textures_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
  setup_vertex_layout();
  glBindBuffer(GL_ARRAY_BUFFER, batch_slot_vbo_);
  glEnableVertexAttribArray(attr_slot);
  glVertexAttribPointer(attr_slot, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
  glBindVertexArray(0);
}

void GlRenderer::destroy_batch_textures() {
  for (auto& shader : batch_textures_shaders_) {
    if (shader) shader->destroy();
  }
  glDeleteBuffers(1, &batch_slot_vbo_);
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
  std::optional<GlShader>& shader = batch_textures_shaders_[count - 2];
  if (!shader) {
    std::string error;
    shader = GlShader::build(kVertexSource, fragment_source(count), error);
    if (!shader) {
      br::log::line("gfx: the shader of batches of " + std::to_string(count) +
                    " textures failed to compile; one texture each: " + error);
      batch_textures_shaders_.clear();  // batches keep one texture from now on
      return nullptr;
    }
  }
  return &*shader;
}

void GlRenderer::draw_batch_of_textures() {
  // Cut the runs of the batch into draws: each draw samples as many textures as it holds, for
  // every pixel it covers, so the cheapest cut (fewest pixels × textures, plus the calls) is
  // found over the runs, in order (the triangles keep their order either way).
  const std::size_t runs = batch_runs_.size();
  std::vector<double> cost(runs + 1, 0);
  std::vector<std::size_t> cut(runs + 1, 0);
  for (std::size_t end = 1; end <= runs; ++end) {
    cost[end] = -1;
    std::array<bool, kBatchTextures> used{};
    int textures = 0;
    double pixels = 0;
    for (std::size_t begin = end; begin-- > 0;) {
      const BatchRun& run = batch_runs_[begin];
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
  for (std::size_t end = runs; end > 0; end = cut[end]) draws.emplace_back(cut[end], end);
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
    d.first = batch_runs_[begin].first;
    std::array<int, kBatchTextures> local;
    local.fill(-1);
    for (std::size_t r = begin; r < end; ++r) {
      const BatchRun& run = batch_runs_[r];
      if (local[run.slot] < 0) {
        local[run.slot] = d.texture_count;
        d.textures[d.texture_count++] = batch_textures_[run.slot];
      }
      std::fill_n(batch_slots_.begin() + static_cast<std::ptrdiff_t>(run.first), run.count,
                  static_cast<float>(local[run.slot]));
      d.count += run.count;
    }
    plan.push_back(d);
  }

  glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, batch_slot_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_slots_.size() * sizeof(float)), batch_slots_.data(),
               GL_STREAM_DRAW);
  for (const Draw& d : plan) {
    GlShader* several = d.texture_count > 1 ? batch_textures_shader(d.texture_count) : nullptr;
    if (!several) {
      // One texture, or no program for several: each run draws with the plain shader.
      for (const BatchRun& run : batch_runs_) {
        if (run.first < d.first || run.first >= d.first + d.count) continue;
        prepare_draw(batch_textures_[static_cast<std::size_t>(run.slot)], batch_blend_, batch_colour_only_);
        glBindVertexArray(batch_vao_);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++state_.draw_calls;
      }
      continue;
    }
    static const std::array<const char*, kBatchTextures> kSamplers{
        "u_texture", "u_texture1", "u_texture2", "u_texture3", "u_texture4", "u_texture5", "u_texture6", "u_texture7"};
    glUseProgram(several->program());
    glUniformMatrix4fv(several->location("u_projection"), 1, GL_FALSE, projection_.data());
    for (int slot = 0; slot < d.texture_count; ++slot) {
      const int unit = unit_of_slot(slot);
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, d.textures[slot]);
      glUniform1i(several->location(kSamplers[slot]), unit);
    }
    glActiveTexture(GL_TEXTURE0);
    apply_blend(batch_blend_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, batch_colour_only_ ? GL_FALSE : GL_TRUE);
    glBindVertexArray(batch_textures_vao_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
    ++state_.draw_calls;
  }
  glBindVertexArray(0);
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
