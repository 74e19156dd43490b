/*
 * Turns a ParticleDescription into the text of an XML property list, in memory only. particlePlist
 * first rejects a description without a texture or with an unknown positionType, then hands each
 * field to a DictWriter, which formats it by type and appends it to one growing body. The finished
 * body is set between the fixed XML header and the closing tags, so entries appear in the order of
 * the calls.
 */
#include "tools/assets/PlistWriter.h"

#include <charconv>
#include <stdexcept>

namespace assets {
namespace {

// Shortest text that reads back as the same double, independent of the locale.
std::string real(double value) {
  // to_chars writes no terminating zero, so the text must end at result.ptr. The shortest form of
  // a finite double needs at most 24 characters, well within the buffer.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // A whole number gets a fraction so that it still looks like a real: 50 becomes "50.0". Text
  // with a point or an exponent, such as "0.5" or "1e+30", stays as it is.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Works in a single pass over the input, so the ampersand of an inserted entity is not escaped
// again. Quotes can stay, because the result is used as element text and not inside an attribute.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

class DictWriter {
 public:
  void string(const char* key, const std::string& v) {
    entry(key, "<string>" + escaped(v) + "</string>");
  }
  void integer(const char* key, int v) {
    entry(key, "<integer>" + std::to_string(v) + "</integer>");
  }
  void number(const char* key, double v) { entry(key, "<real>" + real(v) + "</real>"); }
  void boolean(const char* key, bool v) { entry(key, v ? "<true/>" : "<false/>"); }
  void color(const char* key, const Rgba& c) {
    std::string v = "<array>";
    for (double x : c) v += "<real>" + real(x) + "</real>";
    entry(key, v + "</array>");
  }
  std::string text() const { return body_; }

 private:
  // Both strings go in unescaped: the value arrives as finished markup, and the key has to be
  // plain text without XML special characters.
  void entry(const char* key, const std::string& value) {
    body_ += "\t<key>" + std::string(key) + "</key>\n\t" + value + "\n";
  }
  std::string body_;
};

}  // namespace

std::string particlePlist(const ParticleDescription& d) {
  if (d.texture.empty()) throw std::invalid_argument("a particle description needs a texture");
  if (d.positionType != "free" && d.positionType != "grouped" && d.positionType != "relative") {
    throw std::invalid_argument("unknown positionType \"" + d.positionType + "\"");
  }
  DictWriter w;
  w.string("texture", d.texture);
  w.integer("maxParticles", d.maxParticles);
  w.number("emissionRate", d.emissionRate);
  w.number("duration", d.duration);
  w.number("life", d.life);
  w.number("lifeVariance", d.lifeVariance);
  w.number("angle", d.angle);
  w.number("angleVariance", d.angleVariance);
  w.number("speed", d.speed);
  w.number("speedVariance", d.speedVariance);
  w.number("gravityX", d.gravityX);
  w.number("gravityY", d.gravityY);
  w.number("sourceVarianceX", d.sourceVarianceX);
  w.number("sourceVarianceY", d.sourceVarianceY);
  w.number("startSize", d.startSize);
  w.number("startSizeVariance", d.startSizeVariance);
  w.number("endSize", d.endSize);
  w.number("endSizeVariance", d.endSizeVariance);
  w.number("startSpin", d.startSpin);
  w.number("startSpinVariance", d.startSpinVariance);
  w.number("endSpin", d.endSpin);
  w.number("endSpinVariance", d.endSpinVariance);
  w.color("startColor", d.startColor);
  w.color("startColorVariance", d.startColorVariance);
  w.color("endColor", d.endColor);
  w.color("endColorVariance", d.endColorVariance);
  w.boolean("blendAdditive", d.blendAdditive);
  w.string("positionType", d.positionType);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n" +
         w.text() + "</dict>\n</plist>\n";
}

}  // namespace assets
