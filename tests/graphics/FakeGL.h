#pragma once
// Windowless stand-ins for a few GL entry points: they record what the graphics code asked of
// GL. Installing them swaps the entry-point pointers and the destructor puts the previous ones
// back, so tests on a real context in the same process are not disturbed.
#include "app/Log.h"
#include "graphics/GLFunctions.h"
#include "graphics/Renderer.h"

#include <string>
#include <vector>

namespace fakegl {

struct Record {
    int blendFuncCalls = 0;
    GLenum lastSrc = 0, lastDst = 0;
    int projectionUploads = 0;
    std::vector<GLuint> framebufferBinds;
    std::vector<GLuint> deletedBuffers;
    std::vector<GLuint> deletedArrays;
    GLuint nextName = 100;
    GLenum error = GL_NO_ERROR;
    int draws = 0;
    std::vector<std::string> events;      // "draw" per draw call, in order
    std::vector<float> lastUpload;        // floats of the last vertex-buffer upload
    std::vector<unsigned char> lastImage; // RGBA bytes of the last texture upload
    int lastImageWidth = 0, lastImageHeight = 0;
    GLenum lastImageFormat = 0;
};

inline Record& record() {
    static Record r;
    return r;
}

inline std::vector<std::string>& logLines() {
    static std::vector<std::string> lines;
    return lines;
}

template <class F> struct Hook {
    F& slot;
    F saved;
    Hook(F& s, F replacement) : slot(s), saved(s) { slot = replacement; }
    ~Hook() { slot = saved; }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
};

// Every hook the windowless tests need, and a log observer, for the life of one test.
class Session {
  public:
    Session()
        : blendFunc(gl::BlendFunc,
                    [](GLenum s, GLenum d) {
                        ++record().blendFuncCalls;
                        record().lastSrc = s;
                        record().lastDst = d;
                    }),
          blendEquation(gl::BlendEquation, [](GLenum) {}),
          uniformMatrix4(
              gl::UniformMatrix4fv,
              [](GLint, GLsizei, GLboolean, const GLfloat*) { ++record().projectionUploads; }),
          useProgram(gl::UseProgram, [](GLuint) {}),
          getUniformLocation(gl::GetUniformLocation,
                             [](GLuint, const GLchar*) -> GLint { return 1; }),
          bindFramebuffer(gl::BindFramebuffer,
                          [](GLenum, GLuint fb) { record().framebufferBinds.push_back(fb); }),
          viewport(gl::Viewport, [](GLint, GLint, GLsizei, GLsizei) {}),
          getError(gl::GetError,
                   []() -> GLenum {
                       GLenum e = record().error;
                       record().error = GL_NO_ERROR;
                       return e;
                   }),
          genBuffers(gl::GenBuffers,
                     [](GLsizei n, GLuint* out) {
                         for (GLsizei i = 0; i < n; ++i)
                             out[i] = record().nextName++;
                     }),
          genArrays(gl::GenVertexArrays,
                    [](GLsizei n, GLuint* out) {
                        for (GLsizei i = 0; i < n; ++i)
                            out[i] = record().nextName++;
                    }),
          genTextures(gl::GenTextures,
                      [](GLsizei n, GLuint* out) {
                          for (GLsizei i = 0; i < n; ++i)
                              out[i] = record().nextName++;
                      }),
          deleteBuffers(gl::DeleteBuffers,
                        [](GLsizei n, const GLuint* names) {
                            record().deletedBuffers.insert(record().deletedBuffers.end(), names,
                                                           names + n);
                        }),
          deleteArrays(gl::DeleteVertexArrays,
                       [](GLsizei n, const GLuint* names) {
                           record().deletedArrays.insert(record().deletedArrays.end(), names,
                                                         names + n);
                       }),
          deleteTextures(gl::DeleteTextures, [](GLsizei, const GLuint*) {}),
          bufferData(gl::BufferData,
                     [](GLenum, GLsizeiptr size, const void* data, GLenum) {
                         const float* f = static_cast<const float*>(data);
                         record().lastUpload.assign(f, f + size / sizeof(float));
                     }),
          bindBuffer(gl::BindBuffer, [](GLenum, GLuint) {}),
          bindArray(gl::BindVertexArray, [](GLuint) {}),
          bindTexture(gl::BindTexture, [](GLenum, GLuint) {}),
          texImage(gl::TexImage2D,
                   [](GLenum, GLint, GLint, GLsizei w, GLsizei h, GLint, GLenum format, GLenum,
                      const void* pixels) {
                       record().lastImageWidth = w;
                       record().lastImageHeight = h;
                       record().lastImageFormat = format;
                       const unsigned char* p = static_cast<const unsigned char*>(pixels);
                       if (p)
                           record().lastImage.assign(p, p + static_cast<size_t>(w) * h * 4);
                       else
                           record().lastImage.clear();
                   }),
          genFramebuffers(gl::GenFramebuffers,
                          [](GLsizei n, GLuint* out) {
                              for (GLsizei i = 0; i < n; ++i)
                                  out[i] = record().nextName++;
                          }),
          framebufferTexture(gl::FramebufferTexture2D,
                             [](GLenum, GLenum, GLenum, GLuint, GLint) {}),
          framebufferStatus(gl::CheckFramebufferStatus,
                            [](GLenum) -> GLenum { return GL_FRAMEBUFFER_COMPLETE; }),
          deleteFramebuffers(gl::DeleteFramebuffers, [](GLsizei, const GLuint*) {}),
          enableAttrib(gl::EnableVertexAttribArray, [](GLuint) {}),
          attribPointer(gl::VertexAttribPointer,
                        [](GLuint, GLint, GLenum, GLboolean, GLsizei, const void*) {}),
          texParameter(gl::TexParameteri, [](GLenum, GLenum, GLint) {}),
          mipmap(gl::GenerateMipmap, [](GLenum) {}),
          pixelStore(gl::PixelStorei, [](GLenum, GLint) {}),
          activeTexture(gl::ActiveTexture, [](GLenum) {}),
          uniform1i(gl::Uniform1i, [](GLint, GLint) {}),
          uniform4f(gl::Uniform4f, [](GLint, GLfloat, GLfloat, GLfloat, GLfloat) {}),
          uniformMatrix3(gl::UniformMatrix3fv, [](GLint, GLsizei, GLboolean, const GLfloat*) {}),
          drawArrays(gl::DrawArrays,
                     [](GLenum, GLint, GLsizei) {
                         ++record().draws;
                         record().events.push_back("draw");
                     }),
          clear(gl::Clear, [](GLbitfield) { record().events.push_back("clear"); }),
          clearColor(gl::ClearColor, [](GLfloat, GLfloat, GLfloat, GLfloat) {}),
          savedBlendMode(Renderer::blendMode), savedProgram(Renderer::currentProgram),
          savedTarget(Renderer::renderTarget), savedScreen(Renderer::screen) {
        record() = Record{};
        logLines().clear();
        Log::SetObserver([](const std::string& line) { logLines().push_back(line); });
    }
    ~Session() {
        Log::SetObserver(nullptr);
        Renderer::blendMode = savedBlendMode;
        Renderer::currentProgram = savedProgram;
        Renderer::renderTarget = savedTarget;
        Renderer::screen = savedScreen;
    }

  private:
    Hook<PFNGLBLENDFUNCPROC> blendFunc;
    Hook<PFNGLBLENDEQUATIONPROC> blendEquation;
    Hook<PFNGLUNIFORMMATRIX4FVPROC> uniformMatrix4;
    Hook<PFNGLUSEPROGRAMPROC> useProgram;
    Hook<PFNGLGETUNIFORMLOCATIONPROC> getUniformLocation;
    Hook<PFNGLBINDFRAMEBUFFERPROC> bindFramebuffer;
    Hook<PFNGLVIEWPORTPROC> viewport;
    Hook<PFNGLGETERRORPROC> getError;
    Hook<PFNGLGENBUFFERSPROC> genBuffers;
    Hook<PFNGLGENVERTEXARRAYSPROC> genArrays;
    Hook<PFNGLGENTEXTURESPROC> genTextures;
    Hook<PFNGLDELETEBUFFERSPROC> deleteBuffers;
    Hook<PFNGLDELETEVERTEXARRAYSPROC> deleteArrays;
    Hook<PFNGLDELETETEXTURESPROC> deleteTextures;
    Hook<PFNGLBUFFERDATAPROC> bufferData;
    Hook<PFNGLBINDBUFFERPROC> bindBuffer;
    Hook<PFNGLBINDVERTEXARRAYPROC> bindArray;
    Hook<PFNGLBINDTEXTUREPROC> bindTexture;
    Hook<PFNGLTEXIMAGE2DPROC> texImage;
    Hook<PFNGLGENFRAMEBUFFERSPROC> genFramebuffers;
    Hook<PFNGLFRAMEBUFFERTEXTURE2DPROC> framebufferTexture;
    Hook<PFNGLCHECKFRAMEBUFFERSTATUSPROC> framebufferStatus;
    Hook<PFNGLDELETEFRAMEBUFFERSPROC> deleteFramebuffers;
    Hook<PFNGLENABLEVERTEXATTRIBARRAYPROC> enableAttrib;
    Hook<PFNGLVERTEXATTRIBPOINTERPROC> attribPointer;
    Hook<PFNGLTEXPARAMETERIPROC> texParameter;
    Hook<PFNGLGENERATEMIPMAPPROC> mipmap;
    Hook<PFNGLPIXELSTOREIPROC> pixelStore;
    Hook<PFNGLACTIVETEXTUREPROC> activeTexture;
    Hook<PFNGLUNIFORM1IPROC> uniform1i;
    Hook<PFNGLUNIFORM4FPROC> uniform4f;
    Hook<PFNGLUNIFORMMATRIX3FVPROC> uniformMatrix3;
    Hook<PFNGLDRAWARRAYSPROC> drawArrays;
    Hook<PFNGLCLEARPROC> clear;
    Hook<PFNGLCLEARCOLORPROC> clearColor;
    int32_t savedBlendMode;
    Program* savedProgram;
    Texture* savedTarget;
    Renderer::Viewport savedScreen;
};

} // namespace fakegl
