#version 300 es
// Ground fills: the mesh is stored in the track's own coordinates, so every vertex is moved
// by the track's load offset `pos` (px) before the layer's projection. Texture coordinates
// pass through; the fill's texture repeats.
in vec2 a_position;
in vec4 a_colour;
in vec2 a_texcoord;
uniform mat4 u_projection;
uniform vec2 pos;
out vec4 v_colour;
out vec2 v_texcoord;

void main() {
    gl_Position = u_projection * vec4(a_position + pos, 0.0, 1.0);
    v_colour = a_colour;
    v_texcoord = a_texcoord;
}
