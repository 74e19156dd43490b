/*
 * Writes and reads whole files in binary mode, reporting failure by exception.
 */
#include "tools/assets/FileOutput.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assets {

void writeFileAtomically(const std::filesystem::path& path,
                         const std::vector<unsigned char>& bytes) {
  std::filesystem::path temp = path;
  // Appending to the full path keeps the temporary file in the target's directory, so the rename
  // need not cross file systems.
  temp += ".partial";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + temp.string());
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  // The error_code form lets the message name the temporary file.
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) throw std::runtime_error("cannot rename " + temp.string() + ": " + ec.message());
}

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace assets
