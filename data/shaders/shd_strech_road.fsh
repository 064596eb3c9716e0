#version 300 es
// Road strips: the road picture repeats along the line; below it the grass colour fills the
// stretched part. The picture's background above its top edge is the grass colour too and is
// cut out, so the road's edge (grass tufts, kerb line) stands against the sky. Picture rows
// are clamped half a texel inside, so the repeat wrap never blends the top row with the bottom.
// The vertex alpha fades the picture below its surface band and the fill, never the surface
// itself, so a road that fades out at an end keeps its top edge.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
in float v_picture;
uniform sampler2D u_texture;
uniform vec4 grass_color;
out vec4 frag_colour;

const float top_band = 0.15;  // picture heights below the line where the background is cut
const float surface = 0.3;    // picture heights below the line that the vertex alpha leaves whole

void main() {
    float half_texel = 0.5 / float(textureSize(u_texture, 0).y);
    if (v_picture > 1.0) {
        // Under the picture's last row, and only where that row is drawn (an end piece stops).
        float edge = texture(u_texture, vec2(v_texcoord.x, 1.0 - half_texel)).a;
        frag_colour = vec4(grass_color.rgb, edge) * v_colour;
        return;
    }
    vec4 picture = texture(u_texture, vec2(v_texcoord.x, clamp(v_picture, half_texel, 1.0 - half_texel)));
    if (v_picture < top_band) {
        picture.a *= smoothstep(0.03, 0.12, distance(picture.rgb, grass_color.rgb));
    }
    frag_colour = picture * vec4(v_colour.rgb, mix(1.0, v_colour.a, smoothstep(0.0, surface, v_picture - surface)));
}
