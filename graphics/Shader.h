#pragma once
// A GLSL shader object compiled from a text file. Copies share the GL object.
#include <cstdint>
#include <string>

#include "graphics/SharedGL.h"

class Shader : public SharedGL<Shader> {
  public:
    uint32_t id = 0;  // GL shader name; 0 when creation failed
    std::string file; // the path it was loaded from

    // Loads the file and compiles it as the given stage (GL_VERTEX_SHADER or
    // GL_FRAGMENT_SHADER). Failures write one log line and leave id 0 (or the failed name).
    Shader(const std::string& path, uint32_t type);
    Shader(const Shader& other) = default;
    Shader& operator=(const Shader& other) = default;
    ~Shader();

    void CompileShader(const std::string& source, uint32_t type);

  private:
    friend class SharedGL<Shader>;
    void DeleteGL();
};
