#version 300 es
// Cave back walls: passes the scene position on, so the wall's pattern and its icy ends are
// placed in the world rather than along the strip.
in vec2 a_position;
in vec4 a_colour;
in vec2 a_texcoord;
uniform mat4 u_projection;
out vec4 v_colour;
out vec2 v_texcoord;
out vec2 v_world;

void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_colour = a_colour;
    v_texcoord = a_texcoord;
    v_world = a_position;
}
