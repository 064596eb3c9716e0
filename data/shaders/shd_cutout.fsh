#version 300 es
// Keeps only the pixels whose layer position lies inside a band: along x (u_axis 0) or y
// (u_axis 1), from u_cutout.x to u_cutout.y. Scrolled lists draw their items through it, so an
// item scrolled half out of its list shows only its inside half.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_position;
uniform sampler2D u_texture;
uniform vec2 u_cutout;
uniform float u_axis;
out vec4 frag_colour;

void main() {
    float p = u_axis < 0.5 ? v_position.x : v_position.y;
    if (p < u_cutout.x || p > u_cutout.y) discard;
    frag_colour = texture(u_texture, v_texcoord) * v_colour;
}
