/*
 * Packs lists into bytes and writes them as Base64, and reverses that. Encoding puts a tag byte
 * first, then four-byte numbers, or packed bits for switches. Reading goes through readAs, which
 * decodes the text, checks the tag and lets the unpack overload for the list's type take the rest.
 * Tags and layouts must stay the same on both sides, or texts saved earlier no longer read.
 */
#include "data/store/list_codec.h"

#include <cstdint>
#include <optional>
#include <span>

#include "platform/core/log.h"

namespace quillby::list_codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kIntsTag = 1;
constexpr std::uint8_t kBoolsTag = 2;
constexpr std::uint8_t kRowsTag = 10;
constexpr std::size_t kIntSize = 4;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The single byte 1 gives A from its top six bits, Q from the two left over, and padding to AQ==,
// which is the stored form of an empty number list.
std::string toBase64(const Bytes& bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int held = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (held += 8; held >= 6; held -= 6) {
      // At most 12 bits are pending here. Older ones remain above them in `bits`, and the mask
      // drops them.
      text += kAlphabet[bits >> (held - 6) & 63];
    }
  }
  if (held > 0) {
    text += kAlphabet[bits << (6 - held) & 63];
  }
  text.resize((text.size() + 3) / 4 * 4, '=');
  return text;
}

/// Empty when the text is not Base64.
Bytes fromBase64(std::string_view text) {
  Bytes bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char letter : text.substr(0, text.find('='))) {
    // A letter outside the alphabet gives npos, which the mask turns into 63, the value of a
    // slash.
    bits = bits << 6 | (kAlphabet.find(letter) & 63);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(bits >> held & 255);
    }
  }
  // Encoding again and comparing catches foreign letters, wrong padding and stray bits after the
  // last byte.
  return toBase64(bytes) == text ? bytes : Bytes{};
}

void append(Bytes& bytes, int value) {
  for (std::size_t i = 0; i < kIntSize; ++i) {
    // Lowest byte first: 258 becomes 2, 1, 0, 0, and -1 becomes four times 255.
    bytes.push_back(static_cast<std::uint32_t>(value) >> (8 * i) & 255);
  }
}

/// As many whole numbers as the bytes hold.
std::vector<int> intsOf(const Bytes& bytes) {
  std::vector<int> values;
  for (std::size_t at = 0; at + kIntSize <= bytes.size(); at += kIntSize) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < kIntSize; ++i) {
      value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    values.push_back(static_cast<int>(value));
  }
  return values;
}

bool unpack(const Bytes& body, std::vector<int>& list) {
  list = intsOf(body);
  // One to three bytes left over mean that the text is damaged.
  return body.size() % kIntSize == 0;
}

bool unpack(const Bytes& body, std::vector<bool>& list) {
  const int count = body.size() < kIntSize ? -1 : intsOf(body).front();
  // Ten switches need 2 bytes after the count, so the body must be 6 long. Checking this first
  // keeps the loop inside the body when the count is wrong.
  if (count < 0 || body.size() != kIntSize + (static_cast<std::size_t>(count) + 7) / 8) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    list.push_back((body[kIntSize + i / 8] >> (i % 8) & 1) != 0);
  }
  return true;
}

bool unpack(const Bytes& body, std::vector<std::vector<int>>& list) {
  std::vector<int> all;
  if (!unpack(body, all) || all.empty() || all[0] < 0 || all[0] >= std::ssize(all)) {
    return false;
  }
  // The order is row count, row lengths, then the values end to end: {{5, 6}, {7}} is 2, 2, 1, 5,
  // 6, 7. The checks above keep both subspans within the numbers.
  auto values = std::span(all).subspan(1 + all[0]);
  for (const int length : std::span(all).subspan(1, all[0])) {
    if (length < 0 || length > std::ssize(values)) {
      return false;
    }
    list.emplace_back(values.begin(), values.begin() + length);
    values = values.subspan(length);
  }
  // Numbers left after the last row are damage too.
  return values.empty();
}

template <class List>
std::string readAs(std::uint8_t tag, std::string_view tagName, std::string_view key,
                   std::string_view text, List& list) {
  list.clear();
  const Bytes bytes = fromBase64(text);
  if (!bytes.empty() && bytes.front() != tag) {
    return fmt::format("{} is not a {} array", key, tagName);
  }
  if (bytes.empty() || !unpack(Bytes(bytes.begin() + 1, bytes.end()), list)) {
    // A failed unpack may already have filled part of the list.
    list.clear();
    return fmt::format("Corrupt preference file for {}", key);
  }
  return {};
}

}  // namespace

std::string encode(const std::vector<int>& list) {
  Bytes bytes{kIntsTag};
  for (const int value : list) {
    append(bytes, value);
  }
  return toBase64(bytes);
}

std::string encode(const std::vector<bool>& list) {
  Bytes bytes{kBoolsTag};
  append(bytes, static_cast<int>(list.size()));
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i % 8 == 0) {
      bytes.push_back(0);
    }
    // {true, false, true} sets bits 0 and 2, so its byte is 5.
    bytes.back() |= list[i] ? 1 << (i % 8) : 0;
  }
  return toBase64(bytes);
}

std::string encode(const std::vector<std::vector<int>>& list) {
  Bytes bytes{kRowsTag};
  append(bytes, static_cast<int>(list.size()));
  for (const auto& row : list) {
    append(bytes, static_cast<int>(row.size()));
  }
  for (const auto& row : list) {
    for (const int value : row) {
      append(bytes, value);
    }
  }
  return toBase64(bytes);
}

std::string read(std::string_view key, std::string_view text, std::vector<int>& list) {
  return readAs(kIntsTag, "Int32", key, text, list);
}

std::string read(std::string_view key, std::string_view text, std::vector<bool>& list) {
  return readAs(kBoolsTag, "boolean", key, text, list);
}

std::string read(std::string_view key, std::string_view text, std::vector<std::vector<int>>& list) {
  return readAs(kRowsTag, "Int32_2D", key, text, list);
}

}  // namespace quillby::list_codec
