#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

// Test helpers for rich text read from RTF labels.

// The labels are quoted in UTF-8; stored, they are Windows-1252. Latin-1
// covers every character they use except the per-mille sign.
inline QByteArray Windows1252(const char* utf8)
{
    QString text = QString::fromUtf8(utf8);
    text.replace(u'‰', QChar(0x89));
    for (const QChar c : text)
        Q_ASSERT(c.unicode() <= 0xFF);
    return text.toLatin1();
}

// The text of the document with its character formats as tags: <b>, <i>,
// <sub> and <sup> around the runs that have them; lines end in "\n".
inline QString Markup(const QTextDocument& document)
{
    QString markup;
    QString open;
    QString close;
    const auto tagsOf = [](const QTextCharFormat& format, QString& opening, QString& closing)
    {
        opening.clear();
        closing.clear();
        const auto add = [&](const QString& tag)
        {
            opening += u'<' + tag + u'>';
            closing.prepend(QStringLiteral("</") + tag + u'>');
        };
        if (format.fontWeight() >= QFont::Bold)
            add(QStringLiteral("b"));
        if (format.fontItalic())
            add(QStringLiteral("i"));
        if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            add(QStringLiteral("sub"));
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            add(QStringLiteral("sup"));
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        if (block != document.begin())
        {
            markup += close + u'\n';
            open.clear();
            close.clear();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            QString fragmentOpen;
            QString fragmentClose;
            tagsOf(fragment.charFormat(), fragmentOpen, fragmentClose);
            if (fragmentOpen != open)
            {
                markup += close + fragmentOpen;
                open = fragmentOpen;
                close = fragmentClose;
            }
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, u'\n');
            markup += text;
        }
    }
    return markup + close;
}

// The character format of the character at position.
inline QTextCharFormat FormatAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it)
    {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position))
            return fragment.charFormat();
    }
    return QTextCharFormat();
}
