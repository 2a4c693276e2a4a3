#version 330 core
// Rippling water: the texture on unit 1 sampled along slowly moving waves, optionally blended
// with a second texture on unit 2 by mix_value, tinted like the default shader.

in vec4 v_color;
in vec2 v_texcoord;

uniform vec4 obj_color;
uniform int has_texture;
uniform sampler2D tex_1;
uniform sampler2D tex_2;
uniform float mix_value;
uniform float time;

out vec4 frag_color;

void main() {
    vec2 uv = v_texcoord;
    uv.x += 0.006 * sin(uv.y * 40.0 + time * 1.7);
    uv.y += 0.004 * cos(uv.x * 33.0 + time * 1.3);
    vec4 colour = obj_color * v_color;
    if (has_texture == 1) {
        vec4 water = texture(tex_1, uv);
        vec4 under = texture(tex_2, uv * 0.97 + 0.015);
        colour *= mix(water, under, clamp(mix_value, 0.0, 1.0));
    }
    // A faint moving sheen on the crests.
    float sheen = 0.04 * sin((uv.x + uv.y) * 60.0 - time * 2.5);
    frag_color = vec4(colour.rgb + sheen * colour.a, colour.a);
}
