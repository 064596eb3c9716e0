#version 300 es
// Ground fills: the repeating ground picture tinted by the blend colour baked into the mesh.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 frag_colour;

void main() {
    frag_colour = texture(u_texture, v_texcoord) * v_colour;
}
