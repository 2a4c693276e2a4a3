/*
 * Links shaders into a GL program and keeps the new name only when the link succeeds, so a failed
 * rebuild leaves the old program in id.
 */
#include "graphics/Program.h"

#include "app/Log.h"
#include "graphics/GLFunctions.h"
#include "graphics/Shader.h"

// Must run here, while id still exists: the last share's DeleteGL reads it.
Program::~Program() {
    DropShare();
}

void Program::DeleteGL() {
    if (id) gl::DeleteProgram(id);
}

void Program::CompileProgram(const std::vector<Shader*>& shaders) {
    gl::UseProgram(0);
    const GLuint program = gl::CreateProgram();
    if (program == 0) {
        Log::Write("ERROR Program::CompileProgram: OpenGL could not create a new program");
        return;
    }
    // Null or uncreated shaders are skipped.
    for (const Shader* shader : shaders)
        if (shader && shader->id) gl::AttachShader(program, shader->id);
    gl::LinkProgram(program);
    GLint status = GL_FALSE;
    gl::GetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_FALSE) {
        Log::Write("ERROR Program::CompileProgram: Could not link the program");
        gl::DeleteProgram(program);
        return;
    }
    if (id) gl::DeleteProgram(id);
    id = program;
}
