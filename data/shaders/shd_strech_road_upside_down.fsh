#version 300 es
// Cave ceilings: the road picture upside down, its background cut out next to the surface
// and the picture's own bottom colour (its last row) filling the stretched part.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
in float v_picture;
uniform sampler2D u_texture;
out vec4 frag_colour;

const float top_band = 0.15;  // picture heights from the surface where the background is cut

void main() {
    float half_texel = 0.5 / float(textureSize(u_texture, 0).y);
    vec4 picture = texture(u_texture, vec2(v_texcoord.x, clamp(v_picture, half_texel, 1.0 - half_texel)));
    if (v_picture < top_band) {
        // The background colour is the picture's last row (the ceiling is given no grass colour).
        vec3 background = texture(u_texture, vec2(v_texcoord.x, 1.0 - half_texel)).rgb;
        picture.a *= smoothstep(0.03, 0.12, distance(picture.rgb, background));
    }
    frag_colour = picture * v_colour;
}
