#version 330 core
// A light drawn into the light map: object colour times the shape's white-to-clear weight.
//
// With disc_steps 0 the weight is the mesh's own vertex colour. Otherwise the light is one
// quad over the shape's square and the disc is worked out here: white out to radius
// 0.5 * disc_core, fading to clear at radius 0.5. disc_steps of the hundred steps of the full
// turn are lit, counter-clockwise from angle 0: 100 a full disc, 50 the half above the x axis,
// 25 the quarter right of the y axis. It matches the hundred-sided polygon meshes of the same
// shapes to within a step of the colour channel, and fills far fewer fragments than their fans
// of thin triangles meeting at the centre.

in vec4 v_color;
in vec2 v_shape;

uniform vec4 obj_color;
uniform int disc_steps;
uniform float disc_core;

out vec4 frag_color;

float DiscWeight(vec2 p) {
    if (disc_steps <= 50 && p.y < 0.0) return 0.0;
    if (disc_steps <= 25 && p.x < 0.0) return 0.0;
    return clamp((0.5 - length(p)) / (0.5 - 0.5 * disc_core), 0.0, 1.0);
}

void main() {
    vec4 weight = v_color;
    if (disc_steps > 0) {
        float w = DiscWeight(v_shape);
        if (w <= 0.0) discard;
        weight = vec4(w);
    }
    frag_color = obj_color * weight;
}
