#include "graphics/Program.h"

#include "app/Log.h"
#include "graphics/GLFunctions.h"
#include "graphics/Shader.h"

Program::Program() : refCount(new int32_t(1)) {}

Program::Program(const Program& other) : id(other.id), refCount(other.refCount) {
    ++*refCount;
}

Program& Program::operator=(const Program& other) {
    if (this == &other || refCount == other.refCount) return *this;
    ReleaseShared();
    id = other.id;
    refCount = other.refCount;
    ++*refCount;
    return *this;
}

Program::~Program() {
    ReleaseShared();
}

void Program::ReleaseShared() {
    if (!refCount) return;
    if (--*refCount == 0) {
        if (id) gl::DeleteProgram(id);
        delete refCount;
    }
    id = 0;
    refCount = nullptr;
}

void Program::CompileProgram(const std::vector<Shader*>& shaders) {
    gl::UseProgram(0);
    const GLuint program = gl::CreateProgram();
    if (program == 0) {
        Log::Write("ERROR Program::CompileProgram: OpenGL could not create a new program");
        return;
    }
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
