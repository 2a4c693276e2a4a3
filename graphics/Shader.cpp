/*
 * Reads a GLSL file whole and compiles it into a GL shader object, logging failures instead of
 * reporting them to the caller.
 */
#include "graphics/Shader.h"

#include "app/Log.h"
#include "graphics/GLFunctions.h"

#include <fstream>
#include <sstream>

Shader::Shader(const std::string& path, uint32_t type) : file(path) {
    std::ifstream in(path);
    if (!in) {
        Log::Write("ERROR: Shader file " + path + " does not exist");
        // id stays 0, which Program::CompileProgram skips when attaching.
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    CompileShader(text.str(), type);
}

Shader::~Shader() {
    DropShare();
}

void Shader::DeleteGL() {
    if (id) gl::DeleteShader(id);
}

void Shader::CompileShader(const std::string& source, uint32_t type) {
    const GLuint shader = gl::CreateShader(type);
    if (shader == 0) {
        Log::Write("ERROR Shader::CompileShader: could not create a shader file");
        return;
    }
    // Stored before compiling, so a shader that fails to compile still has its name here for
    // DeleteGL to free.
    id = shader;
    const GLchar* text = source.c_str();
    gl::ShaderSource(shader, 1, &text, nullptr);
    gl::CompileShader(shader);
    GLint status = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE)
        Log::Write("ERROR Shader::CompileShader: could not compile the shader\"" + file + "\"");
}
