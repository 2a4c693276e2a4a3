#pragma once
// A linked GLSL program. Copies share the GL object.
#include <cstdint>
#include <vector>

#include "graphics/SharedGL.h"

class Shader;

class Program : public SharedGL<Program> {
  public:
    uint32_t id = 0; // GL program name; 0 when creation or linking failed

    Program() = default;
    Program(const Program& other) = default;
    Program& operator=(const Program& other) = default;
    ~Program();

    // Creates the program, attaches the shaders in order and links it.
    void CompileProgram(const std::vector<Shader*>& shaders);

  private:
    friend class SharedGL<Program>;
    void DeleteGL();
};
