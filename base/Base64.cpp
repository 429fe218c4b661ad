/*
 * Wraps OpenSSL's block coders for Base64 and does what they leave to the caller: sizing the
 * buffer, checking the text and removing the bytes that stand for padding.
 */
#include "base/Base64.h"

#include <openssl/evp.h>

namespace Base {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Runs one of OpenSSL's two block coders into a buffer of that capacity.
std::string Transcode(decltype(EVP_EncodeBlock) coder, std::string_view input, std::size_t capacity) {
  std::string output(capacity, '\0');
  const int length = coder(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  // The encoder's length leaves out the zero byte that it writes at the end, so this cuts that
  // byte off.
  output.resize(length);
  return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Each started group of three bytes gives four characters, plus one for the closing zero byte: 5
  // bytes need 2 * 4 + 1 = 9.
  return Transcode(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4 + 1);
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.empty()) return std::string();
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // At most two signs are taken as padding, so "A===" leaves "A=" here and is refused by the
  // alphabet check.
  const std::string_view digits = text.substr(0, text.size() - padding);
  if (text.size() % 4 != 0 || digits.find_first_not_of(Alphabet) != std::string_view::npos) return std::nullopt;

  // OpenSSL decodes the padding as zero bytes.
  std::string bytes = Transcode(EVP_DecodeBlock, text, text.size() / 4 * 3);
  // "TWE=" decodes to three bytes, of which the last is padding, and "Ma" remains.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Base
