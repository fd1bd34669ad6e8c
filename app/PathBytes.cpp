#include "app/PathBytes.h"

#include <QUrl>

#include <algorithm>

namespace
{
constexpr char16_t kEscapeBase = 0xDC00;
const QString kFileUrlStart = QStringLiteral("file://");

bool IsEscapedByte(char16_t c)
{
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at the start of `bytes` and its code
// point; 0 when the sequence is invalid (overlong, surrogate, cut short or
// beyond U+10FFFF).
int DecodeOne(QByteArrayView bytes, char32_t& codePoint)
{
    const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
    {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    }
    else
        return 0;
    if (bytes.size() < length)
        return 0;
    for (int i = 1; i < length; ++i)
    {
        if (!IsContinuation(at(i)))
            return 0;
        codePoint = (codePoint << 6) | (at(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}
} // namespace

QString PathFromBytes(QByteArrayView bytes)
{
    QString path;
    path.reserve(bytes.size());
    while (!bytes.isEmpty())
    {
        char32_t codePoint = 0;
        const int length = DecodeOne(bytes, codePoint);
        if (length == 0)
        {
            path += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[0])));
            bytes = bytes.sliced(1);
            continue;
        }
        path += QString::fromUcs4(&codePoint, 1);
        bytes = bytes.sliced(length);
    }
    return path;
}

QString PathFromLocalUrl(const QUrl& url)
{
    return PathFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

std::string PathBytes(const QString& path)
{
    std::string bytes;
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end)
    {
        bytes += path.sliced(runStart, end - runStart).toStdString();
        runStart = end + 1;
    };
    for (qsizetype i = 0; i < path.size(); ++i)
    {
        if (IsEscapedByte(path[i].unicode()))
        {
            flushRun(i);
            bytes += static_cast<char>(path[i].unicode() - kEscapeBase);
        }
    }
    flushRun(path.size());
    return bytes;
}

QString PathForDisplay(const QString& path)
{
    QString shown = path;
    for (QChar& c : shown)
        if (IsEscapedByte(c.unicode()))
            c = QChar::ReplacementCharacter;
    return shown;
}

QString StoredTextFromPath(const QString& path)
{
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return IsEscapedByte(c.unicode()); }))
        return path;
    const QByteArray bytes = QByteArray::fromStdString(PathBytes(path));
    return kFileUrlStart + QString::fromLatin1(bytes.toPercentEncoding("/"));
}

QString PathFromStoredText(const QString& text)
{
    // A stored path is absolute, so it never starts like a URL.
    return text.startsWith(kFileUrlStart) ? PathFromLocalUrl(QUrl(text)) : text;
}
