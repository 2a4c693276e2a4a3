#pragma once
// A linked GLSL program. Copies share the GL object.
#include <cstdint>
#include <vector>

class Shader;

class Program {
  public:
    uint32_t id = 0; // GL program name; 0 when creation or linking failed
    int32_t* refCount = nullptr;

    Program();
    Program(const Program& other);
    Program& operator=(const Program& other);
    ~Program();

    // Creates the program, attaches the shaders in order and links it.
    void CompileProgram(const std::vector<Shader*>& shaders);

  private:
    void ReleaseShared();
};
