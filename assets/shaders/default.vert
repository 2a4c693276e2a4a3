#version 330 core
// Places a flat 2-D vertex: object transform, then the virtual-screen projection.

layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 texcoord;

uniform mat4 proj_mtx;
uniform mat3 obj_mtx;
uniform mat3 anim_mtx;

out vec4 v_color;
out vec2 v_texcoord;

void main() {
    vec3 world = obj_mtx * vec3(position, 1.0);
    gl_Position = proj_mtx * vec4(world.xy, 0.0, 1.0);
    v_color = color;
    v_texcoord = (anim_mtx * vec3(texcoord, 1.0)).xy;
}
