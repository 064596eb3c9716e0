#version 300 es
// The image tinted by the vertex colour: its colours multiplied by the draw colour, its
// alpha by the draw alpha.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 frag_colour;

void main() {
    frag_colour = texture(u_texture, v_texcoord) * v_colour;
}
