/*
 * Gathers textured quads into batches, issues each as one OpenGL ES draw call, and keeps pictures
 * in step between memory and device. addQuad settles the picture's texture and the target's frame
 * buffer through currentCopy, then appends four corners to vertices_; flush draws them when the
 * batch state changes or when a clear, read-back or present needs them done. GlesPicture ties the
 * GL names to the revision they show and gives them to release when it is destroyed. A copy counts
 * only in the context generation it was made in. A context must be current before instance is
 * first called, since the constructor compiles shaders and fills buffers.
 */
#include "engine/render/gles/GlesDevice.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/gles/GlesContext.h"

namespace engine {
namespace {

// Quads per draw call at most: 16-bit indices reach the corners of this many.
constexpr std::size_t kMaxQuads = 16384;
// 65536 corners: addQuad flushes rather than gather more, and the vertex buffer gets this size at
// its first use.
constexpr std::size_t kCornersPerCall = kMaxQuads * 4;

// For turned pictures. toClip holds scale and offset, so a target pixel becomes position * 2 /
// size - 1. The tint is swizzled to the texture's byte order and multiplied by its opacity,
// because the pictures' colours are premultiplied. The region and the fade are flat, as they are
// not to be interpolated across the quad.
const char* const kVertexShader = R"(#version 300 es
uniform vec4 toClip;
in vec2 position;
in vec2 texelIn;
in vec4 rectIn;
in vec4 tintIn;
in float fadeIn;
out vec2 texel;
flat out vec4 rect;
flat out float fade;
out vec4 colour;
void main() {
  gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
  texel = texelIn;
  rect = rectIn;
  fade = fadeIn;
  colour = vec4(tintIn.bgr * tintIn.a, tintIn.a);
}
)";

// Upright pictures: one texture read, the edge pixels repeating through the sampler's clamping.
// Kept this plain on purpose: a software driver has fast paths for shaders of this shape.
const char* const kPlainVertexShader = R"(#version 300 es
uniform vec4 toClip;
uniform vec2 pictureSize;
in vec2 position;
in vec2 texelIn;
in vec4 tintIn;
out vec2 uv;
out vec4 colour;
void main() {
  gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
  uv = texelIn / pictureSize;
  colour = vec4(tintIn.bgr * tintIn.a, tintIn.a);
}
)";
// uv is highp although the rest is mediump: mediump may be too coarse to address single pixels of
// a large picture.
const char* const kPlainFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in highp vec2 uv;
in vec4 colour;
out vec4 result;
void main() { result = texture(picture, uv) * colour; }
)";

// The picture's bytes are B, G, R, A in the texture's r, g, b, a; so are the target's, so the
// colour is applied in that order too. A turned picture is held to its region and fades out
// beyond it (or with Nearest stops at its edge).
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec2 pictureSize;
uniform bool nearest;
in vec2 texel;
flat in vec4 rect;
flat in float fade;
in vec4 colour;
out vec4 result;
void main() {
  vec4 c = texture(picture, clamp(texel, rect.xy + 0.5, rect.zw - 0.5) / pictureSize);
  if (nearest) {
    if (any(lessThan(texel, rect.xy)) || any(greaterThanEqual(texel, rect.zw))) c = vec4(0.0);
  } else {
    vec2 w = clamp(texel - rect.xy + 0.5, 0.0, 1.0) * clamp(rect.zw - texel + 0.5, 0.0, 1.0);
    c *= w.x * w.y;
  }
  result = c * colour;
}
)";

// A window frame buffer wants true RGBA, rows from the bottom.
const char* const kPresentVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
  uv = vec2(corner.x, 1.0 - corner.y);
}
)";
// The swizzle undoes the pictures' B, G, R, A order, so this is the one program whose output is
// true RGBA.
const char* const kPresentFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv).bgra; }
)";

// Returns a shader the caller has to delete, or deletes it and throws with the driver's log, cut
// to 1023 characters.
GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("OpenGL ES shader does not compile: ") + text);
  }
  return shader;
}

// The vertex attributes' names, each at its Vertex field's location.
constexpr const char* kAttributes[] = {"position", "texelIn", "rectIn", "tintIn", "fadeIn"};

// Locations are bound before linking, as they take effect only then; their order in kAttributes
// must match the attribute numbers 0 to 4 set up in the constructor. Names a shader lacks are
// ignored, so the plain program, without rectIn and fadeIn, can share the same vertex array.
GLuint link(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  GLuint location = 0;
  for (const char* name : kAttributes) glBindAttribLocation(program, location++, name);
  glLinkProgram(program);
  // Deleting only marks the shaders here: they stay alive while attached and go with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char text[1024] = {};
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("OpenGL ES program does not link: ") + text);
  }
  return program;
}

// Four bytes a pixel; the sides are widened first so that the product is not computed in int.
std::size_t bytesOf(const Texture& t) {
  return static_cast<std::size_t>(t.width()) * static_cast<std::size_t>(t.height()) * 4;
}

}  // namespace

// A picture's copy on the device: its texture, and once something draws into it, a frame buffer.
class GlesPicture final : public DeviceCopy {
 public:
  // Takes over the texture and remembers the context generation, which later tells whether the
  // names still mean these objects.
  GlesPicture(GLuint texture, int width, int height, std::size_t bytes)
      : texture_(texture),
        width_(width),
        height_(height),
        bytes_(bytes),
        generation_(GlesContext::generation()) {}
  ~GlesPicture() override {
    // In another context the same numbers may name other objects, so a copy from an earlier
    // generation deletes nothing.
    if (GlesContext::ready() && GlesContext::generation() == generation_)
      GlesDevice::instance().release(texture_, framebuffer_, bytes_);
  }
  // Leaves pixels untouched when nothing was ever drawn into the picture or when its context is
  // gone.
  void readBack(std::uint32_t* pixels) const override {
    if (framebuffer_ != 0 && GlesContext::generation() == generation_)
      GlesDevice::instance().readBack(framebuffer_, width_, height_, pixels);
  }

  GLuint texture_;
  // 0 until framebufferOf first needs it; pictures that are only drawn from never get one.
  GLuint framebuffer_ = 0;
  int width_, height_;
  std::size_t bytes_;
  unsigned generation_;
  std::uint64_t revision_ = 0;  // the picture's revision the device's pixels show
  // Every pixel opaque (as uploaded; unknown, so false, once the device drew into it).
  bool opaque_ = false;
  GlesDevice::Content content_;
};

namespace {

// What upload learns of a picture's pixels: whether all are opaque, and where its content lies.
void scan(GlesPicture& copy, const std::uint32_t* argb, int width, int height) {
  bool opaque = true;
  int x0 = width, y0 = height, x1 = 0, y1 = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * width;
    // The first and last non-zero pixel of this row; -1 means the row is blank and leaves the box
    // alone.
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) != 0xFFu) opaque = false;
      // Tests the whole word, not only alpha: a pixel with zero alpha but some colour still adds
      // light under a GL_ONE source factor.
      if (row[x] != 0) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first < 0) continue;
    // The right and bottom ends are exclusive: with pixels 1 and 2 set in a row of 4, x0 becomes 1
    // and x1 becomes 3. Rows come in rising order, so the last one with content settles y1.
    x0 = std::min(x0, first);
    x1 = std::max(x1, last + 1);
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  copy.opaque_ = opaque;
  // A blank picture keeps x0 = width and x1 = 0, which Content::empty reports as empty.
  copy.content_ = {true, x0, y0, x1, y1};
}

// Null both for a picture without a copy and for one whose copy belongs to an earlier context;
// currentCopy then makes a new one.
GlesPicture* copyOf(const Texture& t) {
  auto* copy = dynamic_cast<GlesPicture*>(t.deviceCopy());
  if (copy != nullptr && copy->generation_ != GlesContext::generation()) return nullptr;
  return copy;
}

}  // namespace

// Built at the first call. If the constructor throws because a shader fails, the next call tries
// again.
GlesDevice& GlesDevice::instance() {
  static GlesDevice device;
  return device;
}

GlesDevice::GlesDevice() {
  for (const bool fading : {false, true}) {
    Program& p = programs_[fading ? 1 : 0];
    p.name = fading ? link(kVertexShader, kFragmentShader)
                    : link(kPlainVertexShader, kPlainFragmentShader);
    p.toClip = glGetUniformLocation(p.name, "toClip");
    p.pictureSize = glGetUniformLocation(p.name, "pictureSize");
    p.nearest = glGetUniformLocation(p.name, "nearest");
    // glUniform1i acts on the program in use, so this must come first. The sampler stays on unit
    // 0, where flush binds the picture.
    glUseProgram(p.name);
    glUniform1i(glGetUniformLocation(p.name, "picture"), 0);
  }
  presentProgram_ = link(kPresentVertexShader, kPresentFragmentShader);
  presentPicture_ = glGetUniformLocation(presentProgram_, "picture");

  glGenVertexArrays(1, &presentArray_);  // no attributes: the corners come from gl_VertexID
  glGenVertexArrays(1, &vertexArray_);
  // The vertex array records the attribute layout and the index buffer bound while it is current,
  // so flush only has to bind it to restore both.
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  // Must be bound before the glVertexAttribPointer calls, which capture the current array buffer.
  // That binding itself is not part of the vertex array, so flush binds it again before filling
  // it.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  std::vector<GLushort> indices;
  indices.reserve(kMaxQuads * 6);
  // Two triangles for each quad, sharing the diagonal from corner 0 to corner 2: quad 2 starts at
  // corner 8 and gets 8, 9, 10, 8, 10, 11. The indices never change, so they are uploaded once.
  for (std::size_t q = 0; q < kMaxQuads; ++q) {
    const auto first = static_cast<GLushort>(q * 4);
    for (const int corner : {0, 1, 2, 0, 2, 3})
      indices.push_back(static_cast<GLushort>(first + corner));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
               indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, left)));
  glEnableVertexAttribArray(3);
  // Normalized: the bytes 0 to 255 arrive in the shader as 0.0 to 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, tintR)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, fade)));
  glBindVertexArray(0);

  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DITHER);  // the same bytes on every run and every driver
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  vertices_.reserve(kCornersPerCall);
}

// A side equal to the limit still fits. Refused pictures are remembered by id, so the log line
// appears once while the answer stays false.
bool GlesDevice::canHold(const Texture& picture) {
  if (picture.width() <= maxTextureSide_ && picture.height() <= maxTextureSide_) return true;
  if (std::find(refused_.begin(), refused_.end(), picture.id()) == refused_.end()) {
    refused_.push_back(picture.id());
    log("canvas: " + picture.name() + " (" + std::to_string(picture.width()) + "x" +
        std::to_string(picture.height()) + ") is larger than the device's textures (" +
        std::to_string(maxTextureSide_) + " a side): not drawn");
  }
  return false;
}

GlesDevice::Content GlesDevice::contentOf(const Texture& picture) {
  return currentCopy(picture).content_;
}

GLuint GlesDevice::textureOf(const Texture& picture) {
  return currentCopy(picture).texture_;
}

// The one place where pixels go up to the device. A copy is current if the device drew into it
// last or if it shows the picture's present revision; otherwise the pixels in memory are uploaded,
// into the same texture when there already is one.
GlesPicture& GlesDevice::currentCopy(const Texture& picture) {
  GlesPicture* copy = copyOf(picture);
  if (copy != nullptr && (picture.isDeviceAhead() || copy->revision_ == picture.revision()))
    return *copy;
  // The pixels in memory are the current ones (any device drawing was read back into them).
  const std::uint8_t* pixels = picture.data();
  const std::size_t bytes = bytesOf(picture);
  if (copy == nullptr) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    auto made = std::make_unique<GlesPicture>(texture, picture.width(), picture.height(), bytes);
    // The pointer is taken before the move, which leaves made empty.
    copy = made.get();
    picture.setDeviceCopy(std::move(made));
    // Balanced by release, which gets the same byte count back from the copy.
    deviceBytes_ += bytes;
  } else {
    glBindTexture(GL_TEXTURE_2D, copy->texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width(), picture.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
  }
  copy->revision_ = picture.revision();
  scan(*copy, reinterpret_cast<const std::uint32_t*>(pixels), picture.width(), picture.height());
  ++counters_.uploads;
  counters_.uploadedBytes += bytes;
  return *copy;
}

// Goes through currentCopy, so the target's present pixels are on the device before anything is
// drawn over them. The frame buffer is made once and kept with the copy.
GLuint GlesDevice::framebufferOf(Texture& target) {
  GlesPicture& copy = currentCopy(target);
  if (copy.framebuffer_ == 0) {
    glGenFramebuffers(1, &copy.framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("OpenGL ES cannot draw into a " + std::to_string(target.width()) +
                               "x" + std::to_string(target.height()) + " picture");
  }
  return copy.framebuffer_;
}

// Only the first corner's opacity and fade are looked at, so all four corners must agree on them.
// After flush, batch_ keeps its state, and further quads with the same state simply start filling
// it again.
void GlesDevice::addQuad(Texture& target, const Texture& picture, BlendMode blend,
                         SamplingFilter filter, const Vertex (&corners)[4]) {
  // The picture's texture and the target's frame buffer are settled before they join a batch:
  // an upload cannot disturb a batch in flight.
  const GlesPicture& copy = currentCopy(picture);
  const GLuint framebuffer = framebufferOf(target);
  // An opaque upright picture at full opacity gives every pixel it covers its own colour: drawn
  // without reading the pixels under it.
  const bool fading = corners[0].fade != 0;
  // With a source alpha of 1 the Normal blend would multiply the pixels below by 0, so leaving
  // blending off gives the same result.
  const bool replace = blend == BlendMode::Normal && copy.opaque_ && corners[0].opacity == 255 &&
                       corners[0].fade == 0;
  // At 65532 gathered corners one more quad still fits; at 65536 the batch is issued first.
  if (framebuffer != batch_.framebuffer || copy.texture_ != batch_.texture ||
      blend != batch_.blend || replace != batch_.replace || fading != batch_.fading ||
      filter != batch_.filter || vertices_.size() + 4 > kCornersPerCall) {
    flush();
    batch_ = {framebuffer,      target.width(), target.height(), copy.texture_, picture.width(),
              picture.height(), blend,          replace,         fading,        filter};
  }
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  // Readers of the target's pixels now read them back from the device (after this batch).
  target.markDrawnOnDevice();
  // Taking over the target's new revision makes the copy count as current, so the next use does
  // not upload over what was drawn. Opacity and content were scanned from the old pixels and no
  // longer hold.
  GlesPicture& drawn = currentCopy(target);
  drawn.revision_ = target.revision();
  drawn.opaque_ = false;
  drawn.content_ = {};
}

void GlesDevice::flush() {
  if (vertices_.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, batch_.framebuffer);
  glViewport(0, 0, batch_.targetWidth, batch_.targetHeight);
  const Program& program = programs_[batch_.fading ? 1 : 0];
  glUseProgram(program.name);
  // On a target 200 pixels wide the scale is 0.01, so x = 50 lands at 0.5 - 1 = -0.5. Rows are not
  // flipped: row 0 of the picture is row 0 of the frame buffer.
  glUniform4f(program.toClip, 2.0f / static_cast<float>(batch_.targetWidth),
              2.0f / static_cast<float>(batch_.targetHeight), -1.0f, -1.0f);
  glUniform2f(program.pictureSize, static_cast<float>(batch_.pictureWidth),
              static_cast<float>(batch_.pictureHeight));
  const bool nearest = batch_.filter == SamplingFilter::Nearest;
  // The plain program has no such uniform, so its location is -1.
  if (program.nearest >= 0) glUniform1i(program.nearest, nearest ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batch_.texture);
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  // The filter is a property of the texture, and the same picture may be drawn with either one, so
  // it is set for each batch.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  if (batch_.replace)
    glDisable(GL_BLEND);
  else
    glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // The source is premultiplied, so Normal adds it unscaled to what its alpha leaves of the
  // target. Erase ignores the source colour: an alpha of 0.25 leaves three quarters of colour and
  // alpha alike.
  switch (batch_.blend) {
    case BlendMode::Normal:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glBlendFunc(GL_ONE, GL_ONE);
      break;
    case BlendMode::Erase:
      glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const std::size_t bytes = vertices_.size() * sizeof(Vertex);
  // The first batch allocates room for a full one, 65536 corners of 40 bytes, or 2621440 bytes;
  // addQuad's limit keeps later batches within that.
  if (bytes > vertexBufferBytes_) {
    vertexBufferBytes_ = std::max(bytes, kCornersPerCall * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBufferBytes_), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  // Six indices for every four corners: 3 quads are 12 corners and 18 indices. The null pointer is
  // an offset of 0 into the vertex array's index buffer.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                 nullptr);
  glBindVertexArray(0);
  ++counters_.drawCalls;
  vertices_.clear();
}

void GlesDevice::clear(Texture& target, Color4F color) {
  // Draws gathered earlier must reach the device before the clear, or they would paint over it.
  flush();
  glBindFramebuffer(GL_FRAMEBUFFER, framebufferOf(target));
  glViewport(0, 0, target.width(), target.height());
  // Out-of-range components are clamped before the multiplication: red 1, green 0.5, blue 0 at
  // alpha 0.5 is passed as 0, 0.25, 0.5, 0.5.
  const auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  const float a = unit(color.a);
  // Premultiplied, in the pictures' byte order.
  glClearColor(unit(color.b) * a, unit(color.g) * a, unit(color.r) * a, a);
  glClear(GL_COLOR_BUFFER_BIT);
  ++counters_.drawCalls;
  target.markDrawnOnDevice();
  GlesPicture& cleared = currentCopy(target);
  cleared.revision_ = target.revision();
  cleared.opaque_ = false;
  cleared.content_ = {};
}

void GlesDevice::submit() {
  flush();
  glFlush();
}

void GlesDevice::finish() {
  flush();
  glFinish();
}

// The box is given from the top but GL counts from the bottom: in a window 600 high, y = 20 and
// height = 500 put its lower edge at 600 - 20 - 500 = 80.
void GlesDevice::present(const Texture& frame, int windowWidth, int windowHeight, int x, int y,
                         int width, int height) {
  // The gathered draws may still belong to the frame about to be shown.
  flush();
  const GLuint texture = textureOf(frame);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // A window's rows run from the bottom.
  glViewport(x, windowHeight - y - height, width, height);
  // The last batch may have left blending on.
  glDisable(GL_BLEND);
  glUseProgram(presentProgram_);
  glUniform1i(presentPicture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindVertexArray(presentArray_);
  // Vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1), a strip that fills the
  // viewport.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  ++counters_.drawCalls;
}

// The batch goes first so that the pixels include every draw so far. The caller provides room for
// width * height words; they arrive in the pictures' own byte and row order.
void GlesDevice::readBack(GLuint framebuffer, int width, int height, std::uint32_t* pixels) {
  flush();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  ++counters_.readBacks;
}

void GlesDevice::release(GLuint texture, GLuint framebuffer, std::size_t bytes) {
  // A gathered batch knows its texture and frame buffer only by name, so it has to be drawn while
  // these still exist.
  if (texture == batch_.texture || (framebuffer != 0 && framebuffer == batch_.framebuffer)) {
    flush();
    batch_ = {};  // GL may hand the same names out again
  }
  if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  deviceBytes_ -= bytes;
}

}  // namespace engine
