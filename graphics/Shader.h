#pragma once
// A GLSL shader object compiled from a text file. Copies share the GL object.
#include <cstdint>
#include <string>

class Shader {
  public:
    uint32_t id = 0;  // GL shader name; 0 when creation failed
    std::string file; // the path it was loaded from
    int32_t* refCount = nullptr;

    // Loads the file and compiles it as the given stage (GL_VERTEX_SHADER or
    // GL_FRAGMENT_SHADER). Failures write one log line and leave id 0 (or the failed name).
    Shader(const std::string& path, uint32_t type);
    Shader(const Shader& other);
    Shader& operator=(const Shader& other);
    ~Shader();

    void CompileShader(const std::string& source, uint32_t type);

  private:
    void ReleaseShared();
};
