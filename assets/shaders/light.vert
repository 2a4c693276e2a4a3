#version 330 core
// Places a light's shape like the default vertex shader, and hands the fragment shader the
// point's place in the shape's own -0.5..0.5 square.

layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;

uniform mat4 proj_mtx;
uniform mat3 obj_mtx;

out vec4 v_color;
out vec2 v_shape;

void main() {
    vec3 world = obj_mtx * vec3(position, 1.0);
    gl_Position = proj_mtx * vec4(world.xy, 0.0, 1.0);
    v_color = color;
    v_shape = position;
}
