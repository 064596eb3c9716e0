#version 300 es
// The plain vertex stage that also hands the fragment its position in layer pixels, so the
// cut-out can keep a band of the layer whatever the screen's size or orientation.
in vec2 a_position;
in vec4 a_colour;
in vec2 a_texcoord;
uniform mat4 u_projection;
out vec4 v_colour;
out vec2 v_texcoord;
out vec2 v_position;

void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_colour = a_colour;
    v_texcoord = a_texcoord;
    v_position = a_position;
}
