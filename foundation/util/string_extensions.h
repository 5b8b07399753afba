#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// See records.h for the conversions between records and JSON.
namespace Velquin::Util::StringExtensions {

// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);

// "game_channel" gives "GameChannel".
std::string ConvertClassString(std::string_view inValue);

// The first `length` characters and "...", if there are more.
std::string Short(std::string_view o, int length);

// Base64 of the text as UTF-16LE, and back.
std::string EncodeToBase64(std::string_view txt);
std::optional<std::string> DecodeFromBase64(std::string_view txt);

// The same text, with whatever was malformed replaced.
std::string Unicode(std::string_view o);
// Escapes all but printable ASCII as \uXXXX.
std::string UTF8(std::string_view str);

std::string Join(std::span<const std::string> list, std::string_view delemiter);

}  // namespace Velquin::Util::StringExtensions
