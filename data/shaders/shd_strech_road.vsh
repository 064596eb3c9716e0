#version 300 es
// Road strips: each column of the strip runs from the road line (v 0) straight down to the
// bottom of the road picture (v 1). The bottom vertices are stretched a further `stretch` px
// down, so the picture's last rows, painted in the road's grass colour, continue under the
// road instead of ending in mid-air. v_picture tells the fragment stage where it is in
// picture heights: 0 at the line, 1 at the picture's bottom, more in the stretched part.
in vec2 a_position;
in vec4 a_colour;
in vec2 a_texcoord;
uniform mat4 u_projection;
uniform sampler2D u_texture;
out vec4 v_colour;
out vec2 v_texcoord;
out float v_picture;

const float texels_per_px = 2.0;  // road pictures are rasterised at twice the design size
const float stretch = 2048.0;

void main() {
    float height = max(float(textureSize(u_texture, 0).y) / texels_per_px, 1.0);
    vec2 position = a_position + vec2(0.0, a_texcoord.y * stretch);
    gl_Position = u_projection * vec4(position, 0.0, 1.0);
    v_colour = a_colour;
    v_texcoord = a_texcoord;
    v_picture = a_texcoord.y * (1.0 + stretch / height);
}
