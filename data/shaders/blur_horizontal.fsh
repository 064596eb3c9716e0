#version 300 es
// A horizontal motion blur: a tent-weighted average of 17 taps along x, spread over blur_lvl
// source pixels on each side (pixel_size: one source pixel's width in texture units); at
// blur_lvl 0 it is the plain picture. The vertex colour tints it.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform float blur_lvl;
uniform float pixel_size;
out vec4 frag_colour;

const int taps = 8;

void main() {
    float step_size = pixel_size * max(blur_lvl, 0.0) / float(taps);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -taps; i <= taps; ++i) {
        float w = float(taps + 1) - abs(float(i));
        sum += w * texture(u_texture, v_texcoord + vec2(float(i) * step_size, 0.0));
        total += w;
    }
    frag_colour = sum / total * v_colour;
}
