#include "platform/gfx/gl_renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/log.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/gl_shader.h"
#include "platform/gfx/png_file.h"

namespace br::gfx {
namespace {

std::optional<std::string> read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Orthographic projection of a rectangle onto clip space. On the screen the top edge is +1;
// inside a target the top edge is −1, so a target's texel row 0 holds its top row, as
// uploaded pictures do.
std::array<float, 16> ortho(double l, double t, double r, double b, bool top_is_row_zero) {
    std::array<float, 16> m{};
    const double top = top_is_row_zero ? -1 : 1;
    m[0] = static_cast<float>(2 / (r - l));
    m[5] = static_cast<float>(-2 * top / (b - t));
    m[10] = -1;
    m[12] = static_cast<float>(-(r + l) / (r - l));
    m[13] = static_cast<float>(top * (b + t) / (b - t));
    m[15] = 1;
    return m;
}

struct Texture {
    GLuint gl = 0;
    int w = 0, h = 0;
};

struct Target {
    GLuint fbo = 0;
    TextureId texture = 0;
    int w = 0, h = 0;
};

struct Buffer {
    GLuint vbo = 0, vao = 0;
    GLsizei count = 0;
};

// Where a frame's pixels are on the GPU; gl 0 when they are gone (a lost target).
struct Source {
    GLuint gl = 0;
    int w = 1, h = 1;
};

void setup_vertex_layout() {
    glEnableVertexAttribArray(attr_position);
    glVertexAttribPointer(attr_position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(attr_colour);
    glVertexAttribPointer(attr_colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(attr_texcoord);
    glVertexAttribPointer(attr_texcoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
}

void apply_blend(BlendMode mode) {
    switch (mode) {
        case BlendMode::none: glDisable(GL_BLEND); return;
        case BlendMode::normal: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case BlendMode::erase: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR); break;
        case BlendMode::normal_separate_alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
    glEnable(GL_BLEND);
}

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(const std::string& data_root);
    ~GlRenderer() override;

    void begin_frame(int drawable_width, int drawable_height) override;
    void end_frame() override { flush(); }
    void set_view(const View& view) override;
    const View& view() const override { return view_; }
    void set_layer(Layer layer) override;
    int draw_calls() const override { return draw_calls_; }

    ImageRegistry& images() override { return registry_; }
    ImageId load_image_file(const std::string& path, double xorigin, double yorigin) override;
    void free_image(ImageId id) override;
    TextureId create_texture(int width, int height, std::span<const std::uint8_t> rgba,
                             bool repeat = false) override;
    void update_texture(TextureId texture, int x, int y, int width, int height,
                        std::span<const std::uint8_t> rgba) override;
    void free_texture(TextureId texture) override;
    TextureId named_texture(std::string_view name) override;
    ImageId image_from_texture(TextureId texture, int x, int y, int width, int height,
                               double xorigin, double yorigin) override;

    void draw_image_ext(ImageId image, int frame, double x, double y, double xscale,
                        double yscale, double angle, Colour colour, double alpha) override;
    void draw_image_stretched(ImageId image, int frame, double x, double y, double w, double h,
                              Colour colour, double alpha) override;
    void draw_image_part(ImageId image, int frame, double left, double top, double width,
                         double height, double x, double y, double xscale, double yscale,
                         double angle, Colour colour, double alpha) override;
    void draw_nine_slice(ImageId image, int frame, double x, double y, double w, double h,
                         NineSlice slices, Colour colour, double alpha) override;
    void draw_image_vertices(ImageId image, int frame, Primitive primitive,
                             std::span<const Vertex> vertices) override;
    void draw_vertices(TextureId texture, Primitive primitive,
                       std::span<const Vertex> vertices) override;
    void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                        bool outline = false) override;
    void draw_round_rectangle(double x1, double y1, double x2, double y2, double radius,
                              Colour colour, double alpha) override;
    void draw_circle(double x, double y, double radius, Colour colour, double alpha,
                     bool outline = false) override;
    void draw_line(double x1, double y1, double x2, double y2, double width, Colour colour,
                   double alpha, bool round_caps = false) override;

    void set_blend_mode(BlendMode mode) override;
    BlendMode blend_mode() const override { return blend_; }
    void set_colour_only(bool colour_only) override;

    ShaderId shader(std::string_view name) override;
    void set_shader(ShaderId shader) override;
    ShaderId current_shader() const override { return shader_; }
    void set_uniform(std::string_view name, float value) override;
    void set_uniform(std::string_view name, float x, float y) override;
    void set_uniform(std::string_view name, Uniform4 value) override;
    void set_uniform_sampler(std::string_view name, int unit, TextureId texture) override;
    void set_uniform_sampler_image(std::string_view name, int unit, ImageId image,
                                   int frame) override;

    TargetId create_target(int width, int height) override;
    bool target_exists(TargetId target) const override { return targets_.contains(target); }
    void free_target(TargetId target) override;
    void lose_all_targets() override;
    int target_width(TargetId target) const override;
    int target_height(TargetId target) const override;
    bool push_target(TargetId target) override;
    void pop_target() override;
    TargetId current_target() const override;
    void clear(Colour colour, double alpha) override;
    void clear_rect(int x, int y, int width, int height, Colour colour, double alpha) override;
    void draw_target(TargetId target, double x, double y, double xscale, double yscale,
                     double angle, Colour colour, double alpha) override;
    void draw_target_part(TargetId target, double left, double top, double width, double height,
                          double x, double y, double xscale, double yscale, double angle,
                          Colour colour, double alpha) override;
    void capture_screen(TargetId target, int x, int y, int width, int height) override;
    ImageId image_of_target(TargetId target) override;

    VertexBufferId create_vertex_buffer(std::span<const std::uint8_t> bytes) override;
    void draw_vertex_buffer(VertexBufferId buffer, Primitive primitive,
                            TextureId texture) override;
    void draw_vertex_buffer_image(VertexBufferId buffer, Primitive primitive, ImageId image,
                                  int frame) override;
    void free_vertex_buffer(VertexBufferId buffer) override;

    std::vector<std::uint8_t> read_pixels(int& width, int& height) override;
    std::vector<std::uint8_t> read_target_pixels(TargetId target, int& width,
                                                 int& height) override;

private:
    void load_shaders(const std::string& folder);
    GlShader& active_shader();
    Source source_of(const Frame& frame);
    Source texture_source(TextureId texture) const;
    // Adds triangles drawn with a GL texture; flushes first when the texture differs.
    void add(GLuint texture, std::span<const Vertex> triangles);
    void add_frame_quad(ImageId image, int frame, double left, double top, double width,
                        double height, const std::array<Point, 4>& corners, Colour colour,
                        double alpha);
    void add_shape(std::vector<Vertex>& triangles);
    Colour vertex_colour(Colour colour, double alpha) const;
    void flush();
    void prepare_draw(GLuint texture);  // binds program, projection, texture, blend, mask
    void bind_current_target();
    void update_projection();
    std::vector<std::uint8_t> read_bound(int width, int height, bool flip);

    ImageRegistry registry_;
    View view_;
    Layer layer_ = Layer::scene;
    BlendMode blend_ = BlendMode::normal;
    bool colour_only_ = false;
    ShaderId shader_ = plain_shader;
    int draw_calls_ = 0;
    std::array<float, 16> projection_{};

    std::vector<Vertex> batch_;
    std::vector<Vertex> scratch_;
    GLuint batch_texture_ = 0;
    GLuint batch_vao_ = 0, batch_vbo_ = 0;

    std::vector<GlShader> shaders_;  // index = ShaderId
    std::map<std::string, ShaderId, std::less<>> shader_names_;
    std::set<std::string, std::less<>> unknown_shaders_;

    std::map<TextureId, Texture> textures_;
    TextureId next_texture_ = 1;
    TextureId white_ = 0, placeholder_ = 0;
    std::vector<TextureId> pages_;  // 0 = not loaded yet
    std::map<std::string, TextureId, std::less<>> named_textures_;
    std::map<ImageId, TextureId> owned_textures_;  // textures of loaded picture files

    std::map<TargetId, Target> targets_;
    TargetId next_target_ = 1;
    std::vector<TargetId> stack_;

    std::map<VertexBufferId, Buffer> buffers_;
    VertexBufferId next_buffer_ = 1;
};

GlRenderer::GlRenderer(const std::string& data_root) {
    registry_.load_atlas(data_root);
    pages_.assign(registry_.pages().size(), 0);
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    white_ = create_texture(1, 1, white);
    std::vector<std::uint8_t> checker(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            std::uint8_t* p = &checker[(static_cast<std::size_t>(y) * 32 + x) * 4];
            p[0] = magenta ? 255 : 128, p[1] = magenta ? 0 : 128, p[2] = magenta ? 255 : 128;
            p[3] = 255;
        }
    }
    placeholder_ = create_texture(32, 32, checker);
    glGenVertexArrays(1, &batch_vao_);
    glGenBuffers(1, &batch_vbo_);
    glBindVertexArray(batch_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
    setup_vertex_layout();
    glBindVertexArray(0);
    load_shaders(data_root + "/shaders");
}

GlRenderer::~GlRenderer() {
    for (auto& [id, t] : targets_) glDeleteFramebuffers(1, &t.fbo);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.gl);
    for (auto& [id, b] : buffers_) {
        glDeleteBuffers(1, &b.vbo);
        glDeleteVertexArrays(1, &b.vao);
    }
    for (auto& s : shaders_) s.destroy();
    glDeleteBuffers(1, &batch_vbo_);
    glDeleteVertexArrays(1, &batch_vao_);
}

void GlRenderer::load_shaders(const std::string& folder) {
    namespace fs = std::filesystem;
    const auto plain_vs = read_text(fs::path(folder) / "plain.vsh");
    const auto plain_fs = read_text(fs::path(folder) / "plain.fsh");
    // The plain shader must exist for anything to draw, so a copy lives here as well.
    static const char* fallback_vs =
        "#version 300 es\nin vec2 a_position; in vec4 a_colour; in vec2 a_texcoord;\n"
        "uniform mat4 u_projection; out vec4 v_colour; out vec2 v_texcoord;\n"
        "void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0);\n"
        "  v_colour = a_colour; v_texcoord = a_texcoord; }\n";
    static const char* fallback_fs =
        "#version 300 es\nprecision mediump float; in vec4 v_colour; in vec2 v_texcoord;\n"
        "uniform sampler2D u_texture; out vec4 frag_colour;\n"
        "void main() { frag_colour = texture(u_texture, v_texcoord) * v_colour; }\n";
    std::string error;
    auto plain = plain_vs && plain_fs ? GlShader::build(*plain_vs, *plain_fs, error) : std::nullopt;
    if (!plain) {
        br::log::line("gfx: plain shader missing or broken under " + folder + "; using the built-in copy");
        plain = GlShader::build(fallback_vs, fallback_fs, error);
    }
    shaders_.push_back(*plain);
    shader_names_["plain"] = plain_shader;

    std::error_code ec;
    std::vector<fs::path> fragments;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".fsh") fragments.push_back(entry.path());
    }
    std::sort(fragments.begin(), fragments.end());
    for (const auto& fsh : fragments) {
        const std::string name = fsh.stem().string();
        if (name == "plain") continue;
        fs::path vsh = fsh;
        vsh.replace_extension(".vsh");
        const auto vs = fs::exists(vsh) ? read_text(vsh) : plain_vs;
        const auto fsrc = read_text(fsh);
        error.clear();
        auto built = vs && fsrc ? GlShader::build(*vs, *fsrc, error) : std::nullopt;
        if (!built) {
            br::log::line("gfx: shader " + name + " failed to compile; drawing with the plain shader: " + error);
            shader_names_[name] = plain_shader;
            continue;
        }
        shader_names_[name] = static_cast<ShaderId>(shaders_.size());
        shaders_.push_back(*built);
    }
}

// --- frames and views ------------------------------------------------------------------

void GlRenderer::begin_frame(int drawable_width, int drawable_height) {
    flush();
    view_.drawable_width = std::max(1, drawable_width);
    view_.drawable_height = std::max(1, drawable_height);
    draw_calls_ = 0;
    stack_.clear();
    blend_ = BlendMode::normal;
    shader_ = plain_shader;
    colour_only_ = false;
    layer_ = Layer::scene;
    bind_current_target();
}

void GlRenderer::set_view(const View& view) {
    flush();
    const int w = view_.drawable_width, h = view_.drawable_height;
    view_ = view;
    view_.drawable_width = w;
    view_.drawable_height = h;
    update_projection();
}

void GlRenderer::set_layer(Layer layer) {
    if (layer == layer_) return;
    flush();
    layer_ = layer;
    update_projection();
}

void GlRenderer::update_projection() {
    if (!stack_.empty()) {
        const Target& t = targets_.at(stack_.back());
        projection_ = ortho(0, 0, t.w, t.h, true);
    } else if (layer_ == Layer::scene) {
        const VisibleRect r = visible_scene(view_.camera);
        projection_ = ortho(r.left, r.top, r.left + r.width, r.top + r.height, false);
    } else {
        projection_ = ortho(0, 0, view_.screen_width, view_.screen_height, false);
    }
}

void GlRenderer::bind_current_target() {
    if (!stack_.empty()) {
        const Target& t = targets_.at(stack_.back());
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glViewport(0, 0, t.w, t.h);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, view_.drawable_width, view_.drawable_height);
    }
    update_projection();
}

// --- textures and images ---------------------------------------------------------------

TextureId GlRenderer::create_texture(int width, int height, std::span<const std::uint8_t> rgba,
                                     bool repeat) {
    width = std::max(1, width);
    height = std::max(1, height);
    const bool filled = rgba.size() >= static_cast<std::size_t>(width) * height * 4;
    Texture t{0, width, height};
    glGenTextures(1, &t.gl);
    glBindTexture(GL_TEXTURE_2D, t.gl);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 filled ? rgba.data() : nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindTexture(GL_TEXTURE_2D, 0);
    batch_texture_ = batch_texture_ == t.gl ? 0 : batch_texture_;
    textures_[next_texture_] = t;
    return next_texture_++;
}

void GlRenderer::update_texture(TextureId texture, int x, int y, int width, int height,
                                std::span<const std::uint8_t> rgba) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || rgba.size() < static_cast<std::size_t>(width) * height * 4) return;
    flush();
    glBindTexture(GL_TEXTURE_2D, it->second.gl);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderer::free_texture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || texture == white_ || texture == placeholder_) return;
    flush();
    glDeleteTextures(1, &it->second.gl);
    textures_.erase(it);
}

TextureId GlRenderer::named_texture(std::string_view name) {
    if (auto it = named_textures_.find(name); it != named_textures_.end()) return it->second;
    TextureId id = 0;
    if (auto path = registry_.texture_path(name)) {
        if (auto pixels = read_png(*path)) {
            id = create_texture(pixels->width, pixels->height, pixels->rgba, true);
        } else {
            br::log::line("gfx: cannot load texture " + *path);
        }
    } else {
        br::log::line("gfx: unknown texture " + std::string(name));
    }
    named_textures_.emplace(std::string(name), id);
    return id;
}

ImageId GlRenderer::load_image_file(const std::string& path, double xorigin, double yorigin) {
    auto pixels = read_png(path);
    if (!pixels) {
        br::log::line("gfx: cannot load picture " + path + "; using the placeholder");
        return registry_.placeholder();
    }
    const TextureId texture = create_texture(pixels->width, pixels->height, pixels->rgba);
    const ImageId id = image_from_texture(texture, 0, 0, pixels->width, pixels->height, xorigin,
                                          yorigin);
    owned_textures_[id] = texture;
    return id;
}

ImageId GlRenderer::image_from_texture(TextureId texture, int x, int y, int width, int height,
                                       double xorigin, double yorigin) {
    ImageInfo info;
    info.name = "<texture>";
    info.width = width;
    info.height = height;
    info.xorigin = xorigin;
    info.yorigin = yorigin;
    info.bbox_right = width - 1;
    info.bbox_bottom = height - 1;
    info.frames.push_back({SourceKind::texture, texture, x, y, width, height});
    return registry_.add(std::move(info));
}

void GlRenderer::free_image(ImageId id) {
    if (auto it = owned_textures_.find(id); it != owned_textures_.end()) {
        free_texture(it->second);
        owned_textures_.erase(it);
    }
    registry_.remove(id);
}

Source GlRenderer::texture_source(TextureId texture) const {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return {};
    return {it->second.gl, it->second.w, it->second.h};
}

Source GlRenderer::source_of(const Frame& frame) {
    switch (frame.kind) {
        case SourceKind::page: {
            if (frame.source >= pages_.size()) return texture_source(placeholder_);
            TextureId& page = pages_[frame.source];
            if (!page) {
                auto pixels = read_png(registry_.pages()[frame.source]);
                if (pixels) {
                    page = create_texture(pixels->width, pixels->height, pixels->rgba);
                } else {
                    br::log::line("gfx: cannot load atlas page " + registry_.pages()[frame.source]);
                    page = placeholder_;
                }
            }
            return texture_source(page);
        }
        case SourceKind::texture: return texture_source(frame.source);
        case SourceKind::target: {
            auto it = targets_.find(frame.source);
            return it == targets_.end() ? Source{} : texture_source(it->second.texture);
        }
        case SourceKind::placeholder: return texture_source(placeholder_);
    }
    return {};
}

// --- batching --------------------------------------------------------------------------

Colour GlRenderer::vertex_colour(Colour colour, double alpha) const {
    Colour c = draw_colour(colour, alpha);
    if (blend_ == BlendMode::premultiplied) {
        c.r = static_cast<std::uint8_t>(c.r * c.a / 255);
        c.g = static_cast<std::uint8_t>(c.g * c.a / 255);
        c.b = static_cast<std::uint8_t>(c.b * c.a / 255);
    }
    return c;
}

void GlRenderer::add(GLuint texture, std::span<const Vertex> triangles) {
    if (triangles.empty() || !texture) return;
    if (texture != batch_texture_) {
        flush();
        batch_texture_ = texture;
    }
    batch_.insert(batch_.end(), triangles.begin(), triangles.end());
}

GlShader& GlRenderer::active_shader() {
    return shaders_[shader_ < shaders_.size() ? shader_ : plain_shader];
}

void GlRenderer::prepare_draw(GLuint texture) {
    GlShader& s = active_shader();
    glUseProgram(s.program());
    glUniformMatrix4fv(s.location("u_projection"), 1, GL_FALSE, projection_.data());
    glUniform1i(s.location("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    apply_blend(blend_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, colour_only_ ? GL_FALSE : GL_TRUE);
}

void GlRenderer::flush() {
    if (batch_.empty()) return;
    prepare_draw(batch_texture_);
    glBindVertexArray(batch_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, batch_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                 batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    glBindVertexArray(0);
    ++draw_calls_;
    batch_.clear();
}

void GlRenderer::add_frame_quad(ImageId image, int frame, double left, double top, double width,
                                double height, const std::array<Point, 4>& corners,
                                Colour colour, double alpha) {
    const ImageInfo& info = registry_.info(image);
    const Frame& f = info.frames[registry_.wrap_frame(image, frame)];
    const Source src = source_of(f);
    if (!src.gl) return;
    const double sx = f.w / info.width, sy = f.h / info.height;
    const float u0 = static_cast<float>((f.x + left * sx) / src.w);
    const float v0 = static_cast<float>((f.y + top * sy) / src.h);
    const float u1 = static_cast<float>((f.x + (left + width) * sx) / src.w);
    const float v1 = static_cast<float>((f.y + (top + height) * sy) / src.h);
    scratch_.clear();
    append_quad(scratch_, corners, u0, v0, u1, v1, vertex_colour(colour, alpha));
    add(src.gl, scratch_);
}

void GlRenderer::add_shape(std::vector<Vertex>& triangles) {
    // Untextured shapes sample the middle of the white texture.
    for (Vertex& v : triangles) v.u = v.v = 0.5f;
    add(texture_source(white_).gl, triangles);
}

// --- image draws -----------------------------------------------------------------------

void GlRenderer::draw_image_ext(ImageId image, int frame, double x, double y, double xscale,
                                double yscale, double angle, Colour colour, double alpha) {
    const ImageInfo& info = registry_.info(image);
    const auto corners = quad_corners(x, y, info.width, info.height, info.xorigin, info.yorigin,
                                      xscale, yscale, angle);
    add_frame_quad(image, frame, 0, 0, info.width, info.height, corners, colour, alpha);
}

void GlRenderer::draw_image_stretched(ImageId image, int frame, double x, double y, double w,
                                      double h, Colour colour, double alpha) {
    const ImageInfo& info = registry_.info(image);
    const auto corners = quad_corners(x, y, w, h, 0, 0, 1, 1, 0);
    add_frame_quad(image, frame, 0, 0, info.width, info.height, corners, colour, alpha);
}

void GlRenderer::draw_image_part(ImageId image, int frame, double left, double top, double width,
                                 double height, double x, double y, double xscale, double yscale,
                                 double angle, Colour colour, double alpha) {
    const auto corners = quad_corners(x, y, width, height, 0, 0, xscale, yscale, angle);
    add_frame_quad(image, frame, left, top, width, height, corners, colour, alpha);
}

void GlRenderer::draw_nine_slice(ImageId image, int frame, double x, double y, double w,
                                 double h, NineSlice s, Colour colour, double alpha) {
    const ImageInfo& info = registry_.info(image);
    const double cw = info.width - s.left - s.right, ch = info.height - s.top - s.bottom;
    const double dw = std::max(0.0, w - s.left - s.right), dh = std::max(0.0, h - s.top - s.bottom);
    const std::array<double, 4> src_x{0, s.left, s.left + cw, info.width};
    const std::array<double, 4> src_y{0, s.top, s.top + ch, info.height};
    const std::array<double, 4> dst_x{x, x + s.left, x + s.left + dw, x + s.left + dw + s.right};
    const std::array<double, 4> dst_y{y, y + s.top, y + s.top + dh, y + s.top + dh + s.bottom};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const double sw = src_x[col + 1] - src_x[col], sh = src_y[row + 1] - src_y[row];
            const double tw = dst_x[col + 1] - dst_x[col], th = dst_y[row + 1] - dst_y[row];
            if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) continue;
            if (row != 1 || col != 1) {
                const auto q = quad_corners(dst_x[col], dst_y[row], tw, th, 0, 0, 1, 1, 0);
                add_frame_quad(image, frame, src_x[col], src_y[row], sw, sh, q, colour, alpha);
                continue;
            }
            // The centre repeats at its own size; the last tile of a row or column is cut.
            for (double ty = 0; ty < th; ty += sh) {
                const double ph = std::min(sh, th - ty);
                for (double tx = 0; tx < tw; tx += sw) {
                    const double pw = std::min(sw, tw - tx);
                    const auto q = quad_corners(dst_x[1] + tx, dst_y[1] + ty, pw, ph, 0, 0, 1, 1, 0);
                    add_frame_quad(image, frame, src_x[1], src_y[1], pw, ph, q, colour, alpha);
                }
            }
        }
    }
}

void GlRenderer::draw_image_vertices(ImageId image, int frame, Primitive primitive,
                                     std::span<const Vertex> vertices) {
    const ImageInfo& info = registry_.info(image);
    const Frame& f = info.frames[registry_.wrap_frame(image, frame)];
    const Source src = source_of(f);
    if (!src.gl) return;
    std::vector<Vertex> mapped(vertices.begin(), vertices.end());
    for (Vertex& v : mapped) {
        v.u = static_cast<float>((f.x + v.u * f.w) / src.w);
        v.v = static_cast<float>((f.y + v.v * f.h) / src.h);
    }
    scratch_.clear();
    if (primitive == Primitive::triangle_strip) {
        append_strip_as_list(scratch_, mapped);
    } else {
        scratch_ = std::move(mapped);
    }
    add(src.gl, scratch_);
}

// --- raw triangles and shapes ----------------------------------------------------------

void GlRenderer::draw_vertices(TextureId texture, Primitive primitive,
                               std::span<const Vertex> vertices) {
    const bool textured = texture != 0;
    const Source src = texture_source(textured ? texture : white_);
    if (!src.gl) return;
    scratch_.clear();
    if (primitive == Primitive::triangle_strip) {
        append_strip_as_list(scratch_, vertices);
    } else {
        scratch_.assign(vertices.begin(), vertices.end());
    }
    if (!textured) {
        for (Vertex& v : scratch_) v.u = v.v = 0.5f;
    }
    add(src.gl, scratch_);
}

void GlRenderer::draw_rectangle(double x1, double y1, double x2, double y2, Colour colour,
                                double alpha, bool outline) {
    std::vector<Vertex> tris;
    const Colour c = vertex_colour(colour, alpha);
    const double l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    if (outline) {
        // A 1-pixel frame inside the rectangle's edges.
        const std::array<Point, 4> pts{{{l + 0.5, t + 0.5}, {r - 0.5, t + 0.5}, {r - 0.5, b - 0.5}, {l + 0.5, b - 0.5}}};
        append_outline(tris, pts, 1, c);
    } else {
        append_quad(tris, quad_corners(l, t, r - l, b - t, 0, 0, 1, 1, 0), 0, 0, 0, 0, c);
    }
    add_shape(tris);
}

void GlRenderer::draw_round_rectangle(double x1, double y1, double x2, double y2, double radius,
                                      Colour colour, double alpha) {
    std::vector<Vertex> tris;
    append_convex_fill(tris, round_rectangle_points(x1, y1, x2, y2, radius), vertex_colour(colour, alpha));
    add_shape(tris);
}

void GlRenderer::draw_circle(double x, double y, double radius, Colour colour, double alpha,
                             bool outline) {
    std::vector<Vertex> tris;
    const Colour c = vertex_colour(colour, alpha);
    if (outline) {
        append_outline(tris, circle_points(x, y, radius - 0.5), 1, c);
    } else {
        append_convex_fill(tris, circle_points(x, y, radius), c);
    }
    add_shape(tris);
}

void GlRenderer::draw_line(double x1, double y1, double x2, double y2, double width,
                           Colour colour, double alpha, bool round_caps) {
    std::vector<Vertex> tris;
    append_line(tris, {x1, y1}, {x2, y2}, width, vertex_colour(colour, alpha), round_caps);
    add_shape(tris);
}

// --- state -----------------------------------------------------------------------------

void GlRenderer::set_blend_mode(BlendMode mode) {
    if (mode == blend_) return;
    flush();
    blend_ = mode;
}

void GlRenderer::set_colour_only(bool colour_only) {
    if (colour_only == colour_only_) return;
    flush();
    colour_only_ = colour_only;
}

ShaderId GlRenderer::shader(std::string_view name) {
    if (auto it = shader_names_.find(name); it != shader_names_.end()) return it->second;
    if (unknown_shaders_.emplace(name).second) {
        br::log::line("gfx: unknown shader " + std::string(name) + "; drawing with the plain shader");
    }
    return plain_shader;
}

void GlRenderer::set_shader(ShaderId shader) {
    if (shader >= shaders_.size()) shader = plain_shader;
    if (shader == shader_) return;
    flush();
    shader_ = shader;
}

void GlRenderer::set_uniform(std::string_view name, float value) {
    flush();
    GlShader& s = active_shader();
    glUseProgram(s.program());
    glUniform1f(s.location(name), value);
}

void GlRenderer::set_uniform(std::string_view name, float x, float y) {
    flush();
    GlShader& s = active_shader();
    glUseProgram(s.program());
    glUniform2f(s.location(name), x, y);
}

void GlRenderer::set_uniform(std::string_view name, Uniform4 value) {
    flush();
    GlShader& s = active_shader();
    glUseProgram(s.program());
    glUniform4f(s.location(name), value.x, value.y, value.z, value.w);
}

void GlRenderer::set_uniform_sampler(std::string_view name, int unit, TextureId texture) {
    unit = std::clamp(unit, 1, 7);
    flush();
    GlShader& s = active_shader();
    glUseProgram(s.program());
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_source(texture).gl);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(s.location(name), unit);
}

void GlRenderer::set_uniform_sampler_image(std::string_view name, int unit, ImageId image,
                                           int frame) {
    unit = std::clamp(unit, 1, 7);
    flush();
    const Frame& f = registry_.info(image).frames[registry_.wrap_frame(image, frame)];
    GlShader& s = active_shader();
    glUseProgram(s.program());
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, source_of(f).gl);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(s.location(name), unit);
}

// --- render targets --------------------------------------------------------------------

TargetId GlRenderer::create_target(int width, int height) {
    flush();
    Target t;
    t.w = std::max(1, width);
    t.h = std::max(1, height);
    t.texture = create_texture(t.w, t.h, {});
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           textures_.at(t.texture).gl, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        br::log::line("gfx: render target of " + std::to_string(t.w) + "x" + std::to_string(t.h) +
                      " is not usable");
    }
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    targets_[next_target_] = t;
    bind_current_target();
    return next_target_++;
}

void GlRenderer::free_target(TargetId target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    flush();
    if (std::find(stack_.begin(), stack_.end(), target) != stack_.end()) {
        br::log::line("gfx: freeing a render target that is being drawn into");
        stack_.clear();
    }
    glDeleteFramebuffers(1, &it->second.fbo);
    free_texture(it->second.texture);
    targets_.erase(it);
    bind_current_target();
}

void GlRenderer::lose_all_targets() {
    flush();
    stack_.clear();
    for (auto& [id, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        free_texture(t.texture);
    }
    targets_.clear();
    bind_current_target();
}

int GlRenderer::target_width(TargetId target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.w;
}

int GlRenderer::target_height(TargetId target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.h;
}

bool GlRenderer::push_target(TargetId target) {
    if (!target_exists(target)) return false;
    flush();
    stack_.push_back(target);
    bind_current_target();
    return true;
}

void GlRenderer::pop_target() {
    if (stack_.empty()) {
        br::log::line("gfx: pop_target without a pushed target");
        return;
    }
    flush();
    stack_.pop_back();
    bind_current_target();
}

TargetId GlRenderer::current_target() const {
    return stack_.empty() ? screen_target : stack_.back();
}

void GlRenderer::clear(Colour colour, double alpha) {
    flush();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(colour.r / 255.f, colour.g / 255.f, colour.b / 255.f,
                 static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::clear_rect(int x, int y, int width, int height, Colour colour, double alpha) {
    flush();
    int sx = x, sy = y, sw = width, sh = height;
    if (stack_.empty()) {
        // Layer pixels → device pixels, GL's window rows counting from the bottom.
        const Point a = {(projection_[0] * x + projection_[12] + 1) / 2 * view_.drawable_width,
                         (projection_[5] * y + projection_[13] + 1) / 2 * view_.drawable_height};
        const Point b = {(projection_[0] * (x + width) + projection_[12] + 1) / 2 * view_.drawable_width,
                         (projection_[5] * (y + height) + projection_[13] + 1) / 2 * view_.drawable_height};
        sx = static_cast<int>(std::lround(std::min(a.x, b.x)));
        sy = static_cast<int>(std::lround(std::min(a.y, b.y)));
        sw = static_cast<int>(std::lround(std::abs(b.x - a.x)));
        sh = static_cast<int>(std::lround(std::abs(b.y - a.y)));
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(sx, sy, std::max(0, sw), std::max(0, sh));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(colour.r / 255.f, colour.g / 255.f, colour.b / 255.f,
                 static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::draw_target(TargetId target, double x, double y, double xscale, double yscale,
                             double angle, Colour colour, double alpha) {
    draw_target_part(target, 0, 0, target_width(target), target_height(target), x, y, xscale,
                     yscale, angle, colour, alpha);
}

void GlRenderer::draw_target_part(TargetId target, double left, double top, double width,
                                  double height, double x, double y, double xscale,
                                  double yscale, double angle, Colour colour, double alpha) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    if (std::find(stack_.begin(), stack_.end(), target) != stack_.end()) {
        br::log::line("gfx: a render target cannot be drawn into itself");
        return;
    }
    const Source src = texture_source(it->second.texture);
    scratch_.clear();
    append_quad(scratch_, quad_corners(x, y, width, height, 0, 0, xscale, yscale, angle),
                static_cast<float>(left / src.w), static_cast<float>(top / src.h),
                static_cast<float>((left + width) / src.w),
                static_cast<float>((top + height) / src.h), vertex_colour(colour, alpha));
    add(src.gl, scratch_);
}

void GlRenderer::capture_screen(TargetId target, int x, int y, int width, int height) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    flush();
    const int screen_h = view_.drawable_height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, it->second.fbo);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The screen's rows count from the bottom, a target's from the top: flip while copying.
    glBlitFramebuffer(x, screen_h - y - height, x + width, screen_h - y, 0, height, width, 0,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    bind_current_target();
}

ImageId GlRenderer::image_of_target(TargetId target) {
    ImageInfo info;
    info.name = "<target>";
    info.width = std::max(1, target_width(target));
    info.height = std::max(1, target_height(target));
    info.bbox_right = static_cast<int>(info.width) - 1;
    info.bbox_bottom = static_cast<int>(info.height) - 1;
    info.frames.push_back({SourceKind::target, target, 0, 0, static_cast<int>(info.width),
                           static_cast<int>(info.height)});
    return registry_.add(std::move(info));
}

// --- vertex buffers --------------------------------------------------------------------

VertexBufferId GlRenderer::create_vertex_buffer(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % sizeof(Vertex) != 0) {
        br::log::line("gfx: vertex buffer of " + std::to_string(bytes.size()) +
                      " bytes is not a whole number of vertices; extra bytes dropped");
    }
    flush();
    Buffer b;
    b.count = static_cast<GLsizei>(bytes.size() / sizeof(Vertex));
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.count * sizeof(Vertex)),
                 bytes.data(), GL_STATIC_DRAW);
    setup_vertex_layout();
    glBindVertexArray(0);
    buffers_[next_buffer_] = b;
    return next_buffer_++;
}

void GlRenderer::draw_vertex_buffer(VertexBufferId buffer, Primitive primitive,
                                    TextureId texture) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || it->second.count == 0) return;
    const Source src = texture_source(texture ? texture : white_);
    if (!src.gl) return;
    flush();
    prepare_draw(src.gl);
    glBindVertexArray(it->second.vao);
    glDrawArrays(primitive == Primitive::triangle_strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, 0,
                 it->second.count);
    glBindVertexArray(0);
    ++draw_calls_;
}

void GlRenderer::draw_vertex_buffer_image(VertexBufferId buffer, Primitive primitive,
                                          ImageId image, int frame) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || it->second.count == 0) return;
    const Frame& f = registry_.info(image).frames[registry_.wrap_frame(image, frame)];
    const Source src = source_of(f);
    if (!src.gl) return;
    flush();
    prepare_draw(src.gl);
    glBindVertexArray(it->second.vao);
    glDrawArrays(primitive == Primitive::triangle_strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, 0,
                 it->second.count);
    glBindVertexArray(0);
    ++draw_calls_;
}

void GlRenderer::free_vertex_buffer(VertexBufferId buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteVertexArrays(1, &it->second.vao);
    buffers_.erase(it);
}

// --- read-back -------------------------------------------------------------------------

std::vector<std::uint8_t> GlRenderer::read_bound(int width, int height, bool flip) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (flip) {
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        for (int y = 0; y < height / 2; ++y) {
            std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                             pixels.begin() + (height - 1 - y) * row);
        }
    }
    return pixels;
}

std::vector<std::uint8_t> GlRenderer::read_pixels(int& width, int& height) {
    flush();
    width = view_.drawable_width;
    height = view_.drawable_height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    auto pixels = read_bound(width, height, true);
    bind_current_target();
    return pixels;
}

std::vector<std::uint8_t> GlRenderer::read_target_pixels(TargetId target, int& width,
                                                         int& height) {
    auto it = targets_.find(target);
    width = height = 0;
    if (it == targets_.end()) return {};
    flush();
    width = it->second.w;
    height = it->second.h;
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
    auto pixels = read_bound(width, height, false);
    bind_current_target();
    return pixels;
}

}  // namespace

std::unique_ptr<Renderer> make_gl_renderer(const std::string& data_root) {
    if (!SDL_GL_GetCurrentContext()) {
        br::log::line("gfx: no current GL context; the renderer is not available");
        return nullptr;
    }
    return std::make_unique<GlRenderer>(data_root);
}

}  // namespace br::gfx
