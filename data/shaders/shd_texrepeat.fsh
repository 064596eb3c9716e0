#version 300 es
// A picture repeated over a mesh whatever its texture's wrap mode: the coordinates are taken
// modulo 1, and the gradients of the unwrapped coordinates keep the filtering smooth across
// each repeat's edge.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 frag_colour;

void main() {
    vec2 uv = fract(v_texcoord);
    frag_colour = textureGrad(u_texture, uv, dFdx(v_texcoord), dFdy(v_texcoord)) * v_colour;
}
