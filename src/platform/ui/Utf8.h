#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 decoding and the composition of decomposed Latin letters (a base letter followed by combining
// marks, as some keyboards and files write Vietnamese) into the precomposed characters fonts draw best.
namespace Utf8 {
constexpr uint32_t kReplacement = 0xFFFD;
// The codepoint at `pos`, advancing `pos` past it. Broken sequences answer U+FFFD and advance at least one
// byte, so a loop over any text ends. `pos` must be < s.size().
uint32_t Decode(std::string_view s, size_t& pos);
void Append(std::string& out, uint32_t codepoint);
bool IsCombiningMark(uint32_t codepoint);
// The precomposed character for base + mark, or 0 when there is none.
uint32_t Compose(uint32_t base, uint32_t mark);
}  // namespace Utf8
