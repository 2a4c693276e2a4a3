#pragma once
// The OpenGL context and the registries of every GPU object the game owns: meshes, vertex and
// fragment shaders, programs and render textures, each keyed by name. Builds the default
// meshes ("Quad", "Quad_flip_Y", "Box") and programs ("Default", "Water_effect") at start-up,
// and offers the triangle-list builder used for the light shapes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Mesh;
class Quad;
class Shader;
class Program;
class Texture;

namespace GraphicsSystem {

// Registries: a missing name creates nothing; storing under an existing name replaces the
// pointer without deleting the old object.
extern std::map<std::string, Mesh*> meshes;
extern std::map<std::string, Shader*> vertexShaders;
extern std::map<std::string, Shader*> fragmentShaders;
extern std::map<std::string, Program*> programs;
extern std::map<std::string, Texture*> renderTextures;

// Creates the GL 3.3 core context on the game window and loads the entry points.
// Returns 0 on success, 1 on failure.
int CreateContext();
// Default meshes, shaders and programs; makes "Default" current. After Renderer::Init.
void Init();

// The mesh "Quad", or null with an error line when it is missing or not a Quad.
Quad* getQuad();
Mesh* getMesh(const std::string& name);
void setMesh(const std::string& name, Mesh* mesh);
Program* getProgram(const std::string& name);
void setProgram(const std::string& name, Program* program);
Shader* getVertexShader(const std::string& name);
Shader* getFragmentShader(const std::string& name);
Texture* getRenderTexture(const std::string& name);
void setRenderTexture(const std::string& name, Texture* texture);

// Decodes an image file into a new texture the caller owns; null when it cannot be loaded.
// label may be null (the path is used).
Texture* LoadTexture(const char* path, const char* label);

// The triangle-list builder: TriStart, TriAdd per vertex, TriEnd returns a new mesh
// (GL_TRIANGLES) that the caller owns.
void TriStart();
// colour is 0xAARRGGBB.
void TriAdd(float x, float y, uint32_t colour, float u, float v);
Mesh* TriEnd();
// The pending floats of the triangle-list builder (read-only; for tests and diagnostics).
const std::vector<float>& TriFloats();

// After the state's Draw: no texture, identity object matrix, white object colour.
void EndFrame();
// Finishes the frame and shows it: flush, finish, swap.
void Present();

// Shutdown: deletes every registered object and empties the registries.
void Release();
void DestroyContext();

// True while a context exists and the entry points are loaded.
bool HasContext();

} // namespace GraphicsSystem
