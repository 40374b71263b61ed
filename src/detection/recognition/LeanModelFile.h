#pragma once

// Reads Tesseract's language files without their word lists. The recognizer runs with every
// dictionary off, yet Tesseract still reads a whole language file into memory while an engine
// starts, and the Latin-script file is 89 MB, nearly all of it a word list: eight engines starting
// at once would pass through gigabytes. What is left (the network, its character set and recoder,
// the version and the language's settings) is well under a megabyte and is read once per process.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

namespace LeanModelFile {

// A file in Tesseract's container format with the dictionary parts left out; std::nullopt when
// `contents` is not such a file. Read from a device, only the parts kept are read.
std::optional<QByteArray> withoutDictionaries(const QByteArray& contents);
std::optional<QByteArray> withoutDictionaries(QIODevice& file);

// Tesseract's file reader: the file at `fileName` with the dictionary parts of a language file left
// out, kept for the next engine. Files that are not language files are passed on as they are.
bool read(const char* fileName, std::vector<char>* data);

} // namespace LeanModelFile
