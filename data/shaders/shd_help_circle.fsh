#version 300 es
// The tutorial highlight: darkens the view with opacity alpha_draw outside a circle and leaves
// it clear inside. shift_uv is the centre (0..1 of the view on each axis), radius is measured
// in view heights, and iResolution (the view size) keeps the circle round on any aspect ratio.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform vec2 iResolution;
uniform vec2 shift_uv;
uniform float radius;
uniform float alpha_draw;
out vec4 frag_colour;

void main() {
    float height = max(iResolution.y, 1.0);
    vec2 offset = (v_texcoord - shift_uv) * vec2(iResolution.x / height, 1.0);
    float edge = 1.5 / height;  // a soft rim about three pixels wide
    float outside = smoothstep(radius - edge, radius + edge, length(offset));
    frag_colour = vec4(0.0, 0.0, 0.0, alpha_draw * outside);
}
