#pragma once
// GPU meshes: flat shapes in the x-y plane held in one vertex buffer and one vertex array.
// Copies of a mesh share its GL objects through a reference counter; the last copy to go
// deletes them.
//
// Vertex formats (32-bit floats, interleaved):
//   textured: x, y, r, g, b, a, u, v  (attributes 0, 1, 2; stride 32 bytes)
//   outline:  x, y, r, g, b, a        (attributes 0, 1; stride 24 bytes)
#include <cstdint>
#include <vector>

#include "graphics/SharedGL.h"

class Mesh : public SharedGL<Mesh> {
  public:
    uint32_t vbo = 0; // GL buffer name, 0 until built
    uint32_t vao = 0; // GL vertex-array name, 0 until built
    int32_t vertexCount = 0;
    uint32_t primitive; // GL primitive mode

    Mesh();
    Mesh(const Mesh& other) = default;
    Mesh& operator=(const Mesh& other) = default;
    virtual ~Mesh();

    // Uploads the mesh builder's vertices (textured format) into new GL objects of this mesh
    // and empties the builder.
    virtual void FinishBuildingMesh();

    // The process-wide mesh builder. Starting while vertices are pending warns and drops them.
    static void StartBuildingMesh();
    // Pushes x, y, opaque white and u, v.
    static void AddVertex(float x, float y, float u, float v);
    // The pending floats of the builder (read-only; for tests and diagnostics).
    static const std::vector<float>& BuilderFloats();

  protected:
    explicit Mesh(uint32_t primitiveMode);
    // Uploads the given floats with the given vertex layout into new GL objects.
    void Upload(const std::vector<float>& floats, int floatsPerVertex);

  private:
    friend class SharedGL<Mesh>;
    void DeleteGL();
};

// A textured square of half-size h (two counter-clockwise triangles, v = 0 at the top).
class Quad : public Mesh {
  public:
    Quad();
    explicit Quad(float halfSize);
};

// A white outline square of half-size h, drawn as a closed line loop.
class Box : public Mesh {
  public:
    explicit Box(float halfSize);
    void FinishBuildingMesh() override;
};
