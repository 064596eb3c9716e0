#version 300 es
// Greys out a volume slider's fill and knob while its channel is off: the tinted texture's
// luminance, lifted a little more than the buttons' grey so the slider still reads on the
// dark track, alpha kept.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 frag_colour;

void main() {
    vec4 c = texture(u_texture, v_texcoord) * v_colour;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    frag_colour = vec4(vec3(mix(grey, 0.8, 0.3)), c.a);
}
