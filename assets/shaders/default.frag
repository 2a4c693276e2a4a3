#version 330 core
// Object colour times vertex colour, times the texture on unit 1 when there is one.

in vec4 v_color;
in vec2 v_texcoord;

uniform vec4 obj_color;
uniform int has_texture;
uniform sampler2D tex_1;

out vec4 frag_color;

void main() {
    vec4 colour = obj_color * v_color;
    if (has_texture == 1)
        colour *= texture(tex_1, v_texcoord);
    frag_color = colour;
}
