#version 300 es
// Paints every covered pixel with the uniform colour u_fill (rgba), ignoring texture and
// vertex colour.
precision mediump float;
uniform vec4 u_fill;
out vec4 frag_colour;

void main() {
    frag_colour = u_fill;
}
