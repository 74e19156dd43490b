#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The page's localStorage: text kept by the browser for this page's origin across reloads and
// closed tabs. setItem() returns once the browser holds the text; it is never lost on a reload.
namespace page_storage {

std::optional<std::string> read(std::string_view key);
// False when the browser refused (storage full, or switched off for this page); `why` says so.
bool write(std::string_view key, std::string_view value, std::string& why);

}  // namespace page_storage

}  // namespace engine
