#version 300 es
// A flat silhouette: every pixel takes the vertex colour, keeping the texture's coverage
// (its alpha times the vertex alpha). Outlines of images are drawn with it.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 frag_colour;

void main() {
    frag_colour = vec4(v_colour.rgb, texture(u_texture, v_texcoord).a * v_colour.a);
}
