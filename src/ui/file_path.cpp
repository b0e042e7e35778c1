/*
 * Turns file names from bytes on disk into QString and back, holding an undecodable byte as a
 * single surrogate unit, and derives the displayed names from that form. The conversions and the
 * display functions share the range tested by isByteSurrogate, so a change to it affects them all.
 * resolvedFileName works from a displayed name back to a file, listing folders where a component
 * holding U+FFFD does not exist as given.
 */
#include "ui/file_path.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include <QStringDecoder>
#include <QStringList>

#include "data/utf8.h"

namespace quelmora {

namespace {

constexpr char16_t kByteSurrogateBase = 0xDC00;
constexpr QChar kReplacement(0xFFFD);

// ASCII bytes are valid UTF-8 by themselves, so only 0x80 to 0xFF need a place: U+DC80 to U+DCFF.
[[nodiscard]] bool isByteSurrogate(char16_t unit) {
    return unit >= kByteSurrogateBase + 0x80 && unit <= kByteSurrogateBase + 0xFF;
}

// Looks at a link itself and not at its target, so a dangling link counts as existing; a failed
// query counts as absent.
[[nodiscard]] bool pathExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

QString fileNameFromBytes(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    std::string_view rest(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    while (!rest.empty()) {
        const std::size_t valid = validUtf8Length(rest);
        name += QString::fromUtf8(rest.data(), static_cast<qsizetype>(valid));
        rest.remove_prefix(valid);
        if (!rest.empty()) {
            // The cast to unsigned char keeps a high byte from turning negative: 0x83 becomes
            // 0xDC00 + 0x83 = U+DC83. Decoding then resumes at the very next byte.
            name += QChar(static_cast<char16_t>(kByteSurrogateBase +
                                                static_cast<unsigned char>(rest.front())));
            rest.remove_prefix(1);
        }
    }
    return name;
}

QByteArray fileNameBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    // Runs one step past the last character, so that the text after the last held byte is flushed
    // as well.
    for (qsizetype at = 0; at <= name.size(); ++at) {
        if (at < name.size() && !isByteSurrogate(name.at(at).unicode())) {
            continue;
        }
        bytes += QStringView(name).mid(start, at - start).toUtf8();
        if (at < name.size()) {
            bytes += static_cast<char>(name.at(at).unicode() - kByteSurrogateBase);
        }
        start = at + 1;
    }
    return bytes;
}

std::filesystem::path localFilePath(const QString& name) {
    return {fileNameBytes(name).toStdString()};
}

QString shownFileName(const QString& name) {
    QString shown = name;
    for (QChar& character : shown) {
        if (isByteSurrogate(character.unicode())) {
            character = kReplacement;
        }
    }
    return shown;
}

QString decodedFileName(const QString& name) {
    const auto isByte = [](QChar character) { return isByteSurrogate(character.unicode()); };
    if (std::none_of(name.begin(), name.end(), isByte)) {
        return name;
    }
    // A name that spells characters as UTF-8 besides its bad bytes is UTF-8 with faults, as the
    // reader judges a file's text; only one that reads wholly as code page 932 is taken as it.
    const bool spellsUtf8 = std::any_of(name.begin(), name.end(), [&](QChar character) {
        return character.unicode() >= 0x80 && !isByte(character);
    });
    if (spellsUtf8) {
        return shownFileName(name);
    }
    QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        decoder = QStringDecoder("Shift_JIS", QStringDecoder::Flag::Stateless);
    }
    QString decoded = decoder.decode(fileNameBytes(name));
    // hasError tells of the decoding just done, so it is asked only after decode.
    if (!decoder.isValid() || decoder.hasError()) {
        return shownFileName(name);
    }
    return decoded;
}

QString resolvedFileName(const QString& chosen) {
    // A file whose real name contains U+FFFD exists as given and needs no search.
    if (chosen.isEmpty() || !chosen.contains(kReplacement) || pathExists(localFilePath(chosen))) {
        return chosen;
    }
    // Walk the path from its root, finding each component that does not exist as given among
    // the names of its folder that the dialog would have shown as that component.
    const QStringList components = chosen.split(QLatin1Char('/'));
    // The first component of an absolute path is empty, so resolved starts empty and the root
    // folder is put in its place when listed.
    QString resolved = components.front();
    for (qsizetype i = 1; i < components.size(); ++i) {
        const QString& component = components.at(i);
        const QString direct = resolved + QLatin1Char('/') + component;
        if (!component.contains(kReplacement) || pathExists(localFilePath(direct))) {
            resolved = direct;
            continue;
        }
        const std::filesystem::path folder =
            localFilePath(resolved.isEmpty() ? QStringLiteral("/") : resolved);
        std::error_code error;
        QString match;
        int matches = 0;
        // A folder that cannot be opened yields no entries, which ends as no match.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string bytes = entry.path().filename().string();
            const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
            if (QString::fromUtf8(raw) == component) {
                match = fileNameFromBytes(raw);
                ++matches;
            }
        }
        // Names differing only in their bad bytes look alike: "a" followed by 0x83 or by 0x84 both
        // show as "a" and U+FFFD. With two matches the choice would be a guess, so the name is
        // returned unchanged.
        if (matches != 1) {
            return chosen;
        }
        resolved += QLatin1Char('/') + match;
    }
    return resolved;
}

}  // namespace quelmora
