#pragma once

#include <cstdint>

#include <QString>

namespace quelmora {

/// The caption of the window before the first load.
inline constexpr char kStartCaption[] = "Quelmora";
/// The maker named in the caption after a load.
inline constexpr char kAuthorCredit[] = "Quelmora Project";

/// Returns the part of @p path after its last "/" or "\"; the whole path when it holds neither,
/// and an empty text when it ends in one.
[[nodiscard]] QString getBaseName(const QString& path);

/// Returns the base name of @p path as the caption names the file: its last part after "/",
/// decoded as decodedFileName decodes a name that is not UTF-8 (so that a Shift_JIS byte 0x5C
/// inside a character divides nothing), then cut as getBaseName cuts.
[[nodiscard]] QString captionBaseName(const QString& path);
/// Returns @p name as the window shows a file name, on one line: each control character as its
/// visible picture, a newline as "␊", a tab as "␉" (U+2400 plus its code, "␡" for DEL).
[[nodiscard]] QString captionFileName(const QString& name);

/// Returns the caption after a load: "Quelmora ver." major.minor.revision, a blank, the credit,
/// " / ", @p baseName, " :" and the general number form of @p count.
[[nodiscard]] QString loadedCaption(const QString& baseName, std::int32_t count);

}  // namespace quelmora
