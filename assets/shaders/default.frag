#version 330 core
// Object colour times vertex colour, times the texture on unit 1 when there is one. With
// has_texture 2 the texture holds colour indices into colour_table (256 x 1, unit 3), and the
// four nearest texels are looked up and blended here as linear filtering would.

in vec4 v_color;
in vec2 v_texcoord;

uniform vec4 obj_color;
uniform int has_texture;
uniform sampler2D tex_1;
uniform sampler2D colour_table;

out vec4 frag_color;

vec4 Colour(ivec2 texel) {
    int index = int(texelFetch(tex_1, texel, 0).r * 255.0 + 0.5);
    return texelFetch(colour_table, ivec2(index, 0), 0);
}

vec4 IndexedSample(vec2 uv) {
    ivec2 size = textureSize(tex_1, 0);
    vec2 at = uv * vec2(size) - 0.5;
    vec2 low = floor(at);
    vec2 f = at - low;
    ivec2 last = size - 1;
    ivec2 a = clamp(ivec2(low), ivec2(0), last);
    ivec2 b = clamp(ivec2(low) + 1, ivec2(0), last);
    vec4 top = mix(Colour(a), Colour(ivec2(b.x, a.y)), f.x);
    vec4 bottom = mix(Colour(ivec2(a.x, b.y)), Colour(b), f.x);
    return mix(top, bottom, f.y);
}

void main() {
    vec4 colour = obj_color * v_color;
    if (has_texture == 1)
        colour *= texture(tex_1, v_texcoord);
    else if (has_texture == 2)
        colour *= IndexedSample(v_texcoord);
    frag_color = colour;
}
