#version 300 es
// Greys a picture out (a rewarded-video button while no video is ready): the tinted texture's
// luminance, slightly lifted so the button still reads as a button, alpha kept.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 frag_colour;

void main() {
    vec4 c = texture(u_texture, v_texcoord) * v_colour;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    frag_colour = vec4(vec3(mix(grey, 0.75, 0.2)), c.a);
}
