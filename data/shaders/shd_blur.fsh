#version 300 es
// A soft blur of the source: a 9 × 9 tent-weighted average whose taps lie blur_lvl / 4 source
// pixels apart (pixel_size: one source pixel in texture units); the vertex colour tints it.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform float blur_lvl;
uniform float pixel_size;
out vec4 frag_colour;

void main() {
    float step_size = pixel_size * blur_lvl / 4.0;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int j = -4; j <= 4; ++j) {
        for (int i = -4; i <= 4; ++i) {
            float w = (5.0 - abs(float(i))) * (5.0 - abs(float(j)));
            sum += w * texture(u_texture, v_texcoord + vec2(float(i), float(j)) * step_size);
            total += w;
        }
    }
    frag_colour = sum / total * v_colour;
}
