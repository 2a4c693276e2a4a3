/*
 * Turns lists of interleaved floats into GL buffers and vertex arrays. Vertices gather in one
 * builder shared by the whole process, so a mesh must be started, filled and finished before the
 * next begins. FinishBuildingMesh passes the builder to Upload with the number of floats per
 * vertex and then empties it. Upload also keeps the reference counter right when a mesh is built
 * again.
 */
#include "graphics/Mesh.h"

#include "app/Log.h"
#include "graphics/GLFunctions.h"

#include <cstdint>

namespace {
std::vector<float> g_builder; // the process-wide mesh builder

constexpr int kTexturedFloats = 8;
constexpr int kOutlineFloats = 6;
} // namespace

Mesh::Mesh() : primitive(GL_TRIANGLES) {}

Mesh::Mesh(uint32_t primitiveMode) : primitive(primitiveMode) {}

Mesh::~Mesh() {
    // The share is dropped here, while vao and vbo still exist; by the time the base class
    // destructor runs, they are gone.
    DropShare();
}

void Mesh::DeleteGL() {
    if (vao) gl::DeleteVertexArrays(1, &vao);
    if (vbo) gl::DeleteBuffers(1, &vbo);
}

void Mesh::StartBuildingMesh() {
    if (!g_builder.empty()) {
        Log::Write("WARNING Mesh::StartBuildingMesh: Starting a mesh before finishing other");
        g_builder.clear();
    }
}

void Mesh::AddVertex(float x, float y, float u, float v) {
    g_builder.insert(g_builder.end(), {x, y, 1.0f, 1.0f, 1.0f, 1.0f, u, v});
}

const std::vector<float>& Mesh::BuilderFloats() {
    return g_builder;
}

void Mesh::Upload(const std::vector<float>& floats, int floatsPerVertex) {
    GLuint buffer = 0;
    GLuint array = 0;
    gl::GenBuffers(1, &buffer);
    gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floats.size() * sizeof(float)),
                   floats.data(), GL_STATIC_DRAW);
    gl::GenVertexArrays(1, &array);
    gl::BindVertexArray(array);
    const GLsizei stride = static_cast<GLsizei>(floatsPerVertex * sizeof(float));
    gl::EnableVertexAttribArray(0);
    // Records the buffer bound at this moment in the vertex array, so the buffer has to stay bound
    // until all attributes are set.
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(2 * sizeof(float)));
    if (floatsPerVertex == kTexturedFloats) {
        gl::EnableVertexAttribArray(2);
        gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(6 * sizeof(float)));
    }
    gl::BindVertexArray(0);
    gl::BindBuffer(GL_ARRAY_BUFFER, 0);

    // A mesh built twice lets go of its first GL objects (when no copy still uses them).
    if (refCount && *refCount > 1) {
        // Other copies still use the old objects, so this mesh leaves their counter and starts its
        // own: with three copies, theirs drops from 3 to 2.
        --*refCount;
        refCount = new int32_t(1);
    } else {
        if (vao) gl::DeleteVertexArrays(1, &vao);
        if (vbo) gl::DeleteBuffers(1, &vbo);
        if (!refCount) refCount = new int32_t(1);
    }
    vao = array;
    vbo = buffer;
    // A quad's 48 floats at 8 each give 6 vertices; a box's 24 at 6 each give 4.
    vertexCount = static_cast<int32_t>(floats.size() / static_cast<size_t>(floatsPerVertex));
}

void Mesh::FinishBuildingMesh() {
    Upload(g_builder, kTexturedFloats);
    g_builder.clear();
}

Quad::Quad() : Mesh(GL_TRIANGLES) {}

Quad::Quad(float h) : Mesh(GL_TRIANGLES) {
    StartBuildingMesh();
    AddVertex(-h, h, 0.0f, 0.0f);
    AddVertex(-h, -h, 0.0f, 1.0f);
    AddVertex(h, -h, 1.0f, 1.0f);
    AddVertex(h, -h, 1.0f, 1.0f);
    AddVertex(h, h, 1.0f, 0.0f);
    AddVertex(-h, h, 0.0f, 0.0f);
    FinishBuildingMesh();
}

Box::Box(float h) : Mesh(GL_LINE_LOOP) {
    StartBuildingMesh();
    // Outline vertices: position and white, no texture coordinates.
    const float corners[4][2] = {{-h, h}, {-h, -h}, {h, -h}, {h, h}};
    for (const auto& c : corners)
        g_builder.insert(g_builder.end(), {c[0], c[1], 1.0f, 1.0f, 1.0f, 1.0f});
    // Within this constructor the virtual call resolves to Box's own version. The one in Mesh
    // would read the 24 floats as three textured vertices.
    FinishBuildingMesh();
}

void Box::FinishBuildingMesh() {
    Upload(g_builder, kOutlineFloats);
    g_builder.clear();
}
