#version 300 es
// Cave back walls: the wall picture repeats across (u of the strip) and down from the wall's
// top uStartY (thousandths of px), one copy per uSizeSprite (px), and darkens towards the
// depth. With drawBorders set, the ice picture uIceTexture covers the wall beyond the cave's
// two ends uPositionBorders (world x in thousandths of px), fading in over a short edge.
precision mediump float;
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_world;
uniform sampler2D u_texture;
uniform sampler2D uIceTexture;
uniform float drawBorders;
uniform vec2 uSizeSprite;
uniform vec2 uPositionBorders;
uniform float uStartY;
out vec4 frag_colour;

const float border_fade = 64.0;  // px over which the ice fades in

void main() {
    vec2 size = max(uSizeSprite, vec2(1.0));
    float below_top = v_world.y - uStartY * 1000.0;
    vec2 uv = vec2(v_texcoord.x, below_top / size.y);
    vec4 wall = texture(u_texture, uv);
    if (drawBorders > 0.5) {
        float left = uPositionBorders.x * 1000.0;
        float right = uPositionBorders.y * 1000.0;
        if (right > left) {
            float ice = max(1.0 - smoothstep(left - border_fade, left, v_world.x),
                            smoothstep(right, right + border_fade, v_world.x));
            vec4 ice_colour = texture(uIceTexture, v_world / size);
            wall = mix(wall, ice_colour, ice);
        }
    }
    float shade = mix(1.0, 0.7, clamp(below_top / 1024.0, 0.0, 1.0));
    frag_colour = vec4(wall.rgb * shade, wall.a) * v_colour;
}
