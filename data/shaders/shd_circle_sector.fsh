#version 300 es
// A pie-sector mask: keeps the picture inside a sector of the circle about its centre and
// clears it outside, so a ring can empty like a clock. The sector starts at u_fAngStart and
// spans u_fSectorSize (radians; angles grow clockwise on screen from the +x axis, so -pi/2 is
// the top); u_bClockwise 0 sweeps counter-clockwise from the start, 1 clockwise. u_ratio
// (width / height) keeps the circle round on a picture that is not square.
//
// The draw gives each corner its place in the picture (0..1 on each axis) in the red and
// green of its vertex colour, since the texture coordinates are those of an atlas page; the
// vertex alpha is the draw's opacity.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform float u_fAngStart;
uniform float u_fSectorSize;
uniform float u_bClockwise;
uniform float u_ratio;
out vec4 frag_colour;

const float TAU = 6.28318530718;

void main() {
    vec2 p = (v_colour.rg - 0.5) * vec2(u_ratio, 1.0);
    float angle = atan(p.y, p.x);  // y grows downward: clockwise on screen
    float from_start = u_bClockwise > 0.5 ? angle - u_fAngStart : u_fAngStart - angle;
    from_start = mod(from_start, TAU);
    float inside = u_fSectorSize >= TAU ? 1.0 : step(from_start, u_fSectorSize);
    vec4 picture = texture(u_texture, v_texcoord);
    frag_colour = vec4(picture.rgb, picture.a * v_colour.a * inside);
}
