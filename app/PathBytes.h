#pragma once

#include <QByteArrayView>
#include <QString>

class QUrl;

#include <string>

// File names on Linux are bytes, not text: a project may be called
// "caf\xE9.kvd" from a Latin-1 system. Qt's own conversions turn such bytes
// into U+FFFD and lose the name. These keep it: every byte that is not part
// of valid UTF-8 travels as the lone surrogate U+DC80..U+DCFF (as Python's
// "surrogateescape" does), so converting back gives exactly the bytes read.

// Bytes of a path as the operating system gives them (argv, a dropped URL's
// path, a directory listing) to a QString that keeps every byte.
QString PathFromBytes(QByteArrayView bytes);
// The local file a "file:" URL names (a dropped file), bytes kept: its
// percent-encoded path holds the name's bytes.
QString PathFromLocalUrl(const QUrl& url);
// The bytes the file system needs for `path`; the core opens and saves by them.
std::string PathBytes(const QString& path);
// `path` for the title bar and messages: each kept byte shown as U+FFFD.
QString PathForDisplay(const QString& path);
// `path` as text that survives being written as UTF-8 (the settings file):
// the path itself while it is valid text, else a "file:" URL whose
// percent-encoded path holds the name's bytes. PathFromStoredText reads both.
QString StoredTextFromPath(const QString& path);
QString PathFromStoredText(const QString& text);
