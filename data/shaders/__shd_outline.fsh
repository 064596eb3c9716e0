#version 300 es
// A line of colour u_line_color (rgb, and its opacity in a) round the opaque pixels of the
// source: a pixel gets the line when a source pixel with alpha above u_tolerance lies within
// u_thickness pixels. u_roundness 1 measures round (a disc), 0 square. u_pixel_size is one
// source pixel in texture units; u_uv bounds the source rectangle (u0, v0, u1, v1). The
// vertex colour is ignored: the source quad is drawn with vertex alpha 0.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform vec4 u_line_color;
uniform vec2 u_pixel_size;
uniform float u_thickness;
uniform float u_roundness;
uniform float u_tolerance;
uniform vec4 u_uv;
out vec4 frag_colour;

const int max_radius = 24;

float solid(vec2 uv) {
    if (uv.x < u_uv.x || uv.y < u_uv.y || uv.x > u_uv.z || uv.y > u_uv.w) return 0.0;
    float a = texture(u_texture, uv).a;
    // Edges below the tolerance fade in, so the line keeps smooth edges.
    return clamp(a / max(u_tolerance, 0.001), 0.0, 1.0);
}

void main() {
    int radius = min(int(ceil(u_thickness)), max_radius);
    float best = solid(v_texcoord);
    for (int j = -radius; j <= radius; ++j) {
        for (int i = -radius; i <= radius; ++i) {
            vec2 o = vec2(float(i), float(j));
            float d = mix(max(abs(o.x), abs(o.y)), length(o), u_roundness);
            float w = clamp(u_thickness + 0.5 - d, 0.0, 1.0);
            if (w <= best) continue;
            best = max(best, w * solid(v_texcoord + o * u_pixel_size));
        }
    }
    frag_colour = vec4(u_line_color.rgb, u_line_color.a * best);
}
