#version 300 es
// Cave ceilings: the strip hangs from the ceiling's line down to its driving surface, and the
// picture is turned upside down so that its top row (the surface) meets the bottom of the
// strip. The top vertices are stretched a further `stretch` px up, so the rock above the
// ceiling is filled too. v_picture: 0 at the surface, 1 at the picture's far edge, more in
// the stretched part.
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
    float from_surface = 1.0 - a_texcoord.y;
    vec2 position = a_position - vec2(0.0, from_surface * stretch);
    gl_Position = u_projection * vec4(position, 0.0, 1.0);
    v_colour = a_colour;
    v_texcoord = a_texcoord;
    v_picture = from_surface * (1.0 + stretch / height);
}
