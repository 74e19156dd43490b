#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

class GlesPicture;

// Everything the OpenGL ES canvases share in the process's one context: the shader program, the
// vertex and index buffers, the pictures' device copies and the batch being gathered.
//
// Only what WebGL 2 also has is used: OpenGL ES 3.0 core, GLSL ES 3.00, vertex data in buffer
// objects filled with glBufferData/glBufferSubData (no client-side arrays, no mapped buffers), no
// extensions. Pictures keep their ARGB32 bytes on the device as they are in memory (B, G, R, A on
// a little-endian machine) in an RGBA8 texture; the shader reads them swizzled and writes frame
// buffers back in the same order, so that neither upload nor read-back converts a pixel. Frame
// buffer rows run from the top, as the pictures' rows do.
//
// Draws are gathered into one batch while they share a target, a texture, a blend mode and a
// filter; anything else (another texture, a clear, a read-back) issues the batch first, as one
// draw call. The order of draws is kept.
class GlesDevice {
 public:
  // One corner of a quad, in target pixels (rows from the top), with the picture pixel it shows.
  struct Vertex {
    float x, y;
    float u, v;                      // picture pixels
    float left, top, right, bottom;  // the picture pixels it may show (see `fade`)
    std::uint8_t tintR, tintG, tintB, opacity;
    // 0: beyond its rectangle the picture repeats its edge pixels; 1: it fades out over a pixel
    // (bilinear sampling against transparent surroundings), or with Nearest stops at the edge.
    float fade;
  };

  struct Counters {
    std::size_t drawCalls = 0;
    std::size_t uploads = 0;
    std::size_t uploadedBytes = 0;
    std::size_t readBacks = 0;
  };

  // The device of the current context (GlesContext must be ready).
  static GlesDevice& instance();

  // Adds one quad (four corners in order around it) drawing `picture` into `target`.
  void addQuad(Texture& target, const Texture& picture, BlendMode blend, SamplingFilter filter,
               const Vertex (&corners)[4]);
  // Sets every pixel of `target` to the premultiplied colour, without blending.
  void clear(Texture& target, Color4F color);
  // Issues the batch gathered so far.
  void flush();
  // Issues it and hands everything issued to the driver to run (the end of a frame, or of drawing
  // into a render texture): a driver that gathers work until asked would otherwise hold frames of
  // it, and the pictures freed meanwhile.
  void submit();
  // Waits until the device has finished everything issued (for timing).
  void finish();
  // Draws `frame` into the box (x, y, width, height), y down, of the window frame buffer of
  // windowWidth × windowHeight pixels, the rest black, with rows and bytes as a window wants them.
  void present(const Texture& frame, int windowWidth, int windowHeight, int x, int y, int width,
               int height);

  // Whether the device can hold `picture` as a texture (its sides within GL_MAX_TEXTURE_SIZE:
  // 16384 on Mesa, 4096 on some phones). A picture it cannot hold is logged once and not drawn.
  bool canHold(const Texture& picture);

  // The box of a picture's pixels that are not transparent, in picture pixels (rows from the top),
  // [x0, x1) × [y0, y1); not known for a picture the device drew into.
  struct Content {
    bool known = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  // Uploads the picture first if needed (its content is found as it is uploaded).
  Content contentOf(const Texture& picture);

  const Counters& counters() const { return counters_; }
  // Bytes of pictures held on the device now.
  std::size_t deviceBytes() const { return deviceBytes_; }

  // For the pictures' device copies.
  void readBack(GLuint framebuffer, int width, int height, std::uint32_t* pixels);
  // Issues the batch first if it uses the texture or frame buffer, then deletes them.
  void release(GLuint texture, GLuint framebuffer, std::size_t bytes);

 private:
  GlesDevice();
  // The texture holding `picture`'s current pixels, uploaded if it is new or changed.
  GLuint textureOf(const Texture& picture);
  // The picture's device copy with its current pixels: made and uploaded if it is new, uploaded
  // again if it changed in memory.
  GlesPicture& currentCopy(const Texture& picture);
  // The frame buffer drawing into `target`'s device copy.
  GLuint framebufferOf(Texture& target);

  // Upright pictures [0], turned ones [1].
  struct Program {
    GLuint name = 0;
    GLint toClip = -1, pictureSize = -1, nearest = -1;
  };
  Program programs_[2];
  GLuint presentProgram_ = 0;
  GLint presentPicture_ = -1;
  GLuint presentArray_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t vertexBufferBytes_ = 0;

  // The batch being gathered.
  // (By the device's names and sizes: a picture may go before its batch is issued, see release.)
  struct Batch {
    GLuint framebuffer = 0;
    int targetWidth = 0, targetHeight = 0;
    GLuint texture = 0;
    int pictureWidth = 0, pictureHeight = 0;
    BlendMode blend = BlendMode::Normal;
    bool replace = false;  // drawn without blending
    bool fading = false;   // turned: the program that fades the edges
    SamplingFilter filter = SamplingFilter::Smooth;
  };
  std::vector<Vertex> vertices_;
  Batch batch_;

  GLint maxTextureSide_ = 0;
  std::vector<std::uint64_t> refused_;  // pictures logged as too large
  Counters counters_;
  std::size_t deviceBytes_ = 0;
};

}  // namespace engine
